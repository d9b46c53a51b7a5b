#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/storage/saved_files.h"
#include "progression/save/save_manager.h"
#include "support/test_game.h"

namespace holdout {
namespace {

constexpr const char* kGold = "GoldAmount";
/// A long list makes each write take a while, so that kills land in the middle of them too.
constexpr int kLongList = 10'000;
constexpr int kChestNumber = 1'234'567;

/// HOLDOUT_LONG=1 runs the long form.
int Rounds(int shortForm, int longForm) {
  return std::getenv("HOLDOUT_LONG") ? longForm : shortForm;
}

DriverOptions On(const TemporaryFolder& folder) {
  DriverOptions options;
  options.game.dataFolder = folder.Path().string();
  return options;
}

/// Saves the count, higher each time, in the save file and in the preferences, and tells the
/// other end of `report` each count once both are stored. It never returns.
[[noreturn]] void SaveForever(const TemporaryFolder& folder, int report) try {
  TestGame game(On(folder));
  game.RunFrames(2);
  Data& data = SaveManager::Instance().GetData();
  for (int chest = data.GetGameEventData().ChestsOpened(); chest < kLongList; ++chest) {
    data.GetGameEventData().OpenFreeChest(kChestNumber, kLongList + 1, TimeSpan());
  }
  for (int count = data.GetPlayerData().Experience() + 1;; ++count) {
    data.GetPlayerData().SetExperience(count);
    SaveManager::Instance().SaveData();
    Preferences::SetInt(kGold, count);
    SavedFiles::Commit();
    if (write(report, &count, sizeof count) != sizeof count) _exit(1);
  }
} catch (...) {
  _exit(2);
}

TEST(KilledWhileSaving, StartsAgainWithTheProgressFromJustBeforeOrJustAfter) {
  TemporaryFolder folder;
  std::mt19937 random(5);
  int lastStored = 0;
  for (int round = Rounds(12, 200); round > 0; --round) {
    SCOPED_TRACE(round);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      close(ends[0]);
      SaveForever(folder, ends[1]);
    }
    close(ends[1]);

    // Wait for the first count, so that the game has started, then a moment more.
    int count = 0;
    ASSERT_EQ(read(ends[0], &count, sizeof count), static_cast<ssize_t>(sizeof count));
    lastStored = count;
    usleep(std::uniform_int_distribution<>(0, 30'000)(random));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &count, sizeof count) == sizeof count) lastStored = count;
    close(ends[0]);

    TestGame game(On(folder));
    game.RunFrames(2);
    const int experience = SaveManager::Instance().GetData().GetPlayerData().Experience();
    EXPECT_THAT(experience, testing::AnyOf(lastStored, lastStored + 1));
    EXPECT_EQ(Preferences::GetInt(kGold), experience) << "Both files move together.";
    EXPECT_EQ(SaveManager::Instance().GetData().GetGameEventData().ChestsOpened(), kLongList);
    lastStored = experience;
    if (HasFailure()) return;
  }
}

/// Dies just before the `killAt`-th rename in the data folder.
class DyingDisk : public DataFolderHooks {
 public:
  explicit DyingDisk(int killAt) : killAt(killAt) {}

  std::error_code BeforeRename(const std::filesystem::path& /*from*/,
                               const std::filesystem::path& /*to*/) override {
    if (++renames == killAt) _exit(kKilled);
    return {};
  }

  static constexpr int kKilled = 9;

 private:
  int killAt;
  int renames = 0;
};

/// Starts the game, which stores what a start changes, then raises the experience and the gold
/// from `stored` by one in one frame, and dies at the `killAt`-th rename of all that. Gives the
/// child's exit code.
int StoreOneMore(const TemporaryFolder& folder, int stored, int killAt) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      auto disk = std::make_shared<DyingDisk>(killAt);
      DriverOptions options = On(folder);
      options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
      TestGame game(options);
      game.RunFrames(2);
      if (SaveManager::Instance().GetData().GetPlayerData().Experience() != stored) _exit(3);
      SaveManager::Instance().GetData().GetPlayerData().SetExperience(stored + 1);
      SaveManager::Instance().SaveData();
      Preferences::SetInt(kGold, stored + 1);
      game.RunFrames();
      _exit(0);
    } catch (...) {
      _exit(2);
    }
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(KilledWhileSaving, AtAnyRenameOfACommitFindsBothFilesBeforeItOrBothAfter) {
  TemporaryFolder folder;
  int stored = 0;
  {
    TestGame game(On(folder));
    game.RunFrames(2);
  }
  int renames = 1;
  for (;; ++renames) {
    SCOPED_TRACE(renames);
    const int exitCode = StoreOneMore(folder, stored, renames);
    ASSERT_THAT(exitCode, testing::AnyOf(0, DyingDisk::kKilled));

    TestGame game(On(folder));
    game.RunFrames(2);
    const int experience = SaveManager::Instance().GetData().GetPlayerData().Experience();
    EXPECT_THAT(experience, testing::AnyOf(stored, stored + 1));
    EXPECT_EQ(Preferences::GetInt(kGold), experience);
    if (exitCode == 0) {
      EXPECT_EQ(experience, stored + 1);
    }
    if (exitCode == 0 || HasFailure()) break;
    stored = experience;
  }
  // The start's commit renames the journal, the save file, its last good copy and the list of
  // copies; the action's the journal, the two files, their two copies and the list.
  EXPECT_EQ(renames, 11) << "Killed at each of them.";
}

}  // namespace
}  // namespace holdout
