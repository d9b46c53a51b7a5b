#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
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

/// Dies just before the `killAt`-th rename, or sync, in the data folder.
class DyingDisk : public DataFolderHooks {
 public:
  DyingDisk(bool isAtSyncs, int killAt) : isAtSyncs(isAtSyncs), killAt(killAt) {}

  std::error_code BeforeRename(const std::filesystem::path& /*from*/,
                               const std::filesystem::path& /*to*/) override {
    if (!isAtSyncs) Step();
    return {};
  }

  std::error_code BeforeSync(const std::filesystem::path& /*path*/) override {
    if (isAtSyncs) Step();
    return {};
  }

  static constexpr int kKilled = 9;

 private:
  void Step() {
    if (++steps == killAt) _exit(kKilled);
  }

  bool isAtSyncs;
  int killAt;
  int steps = 0;
};

/// Starts the game, which stores what a start changes, then raises the experience and the gold
/// from `stored` by one in one frame, and dies at the `killAt`-th rename or sync of all that.
/// Gives the child's exit code.
int StoreOneMore(const TemporaryFolder& folder, int stored, bool isAtSyncs, int killAt) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      auto disk = std::make_shared<DyingDisk>(isAtSyncs, killAt);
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

TEST(KilledWhileSaving, AtAnyRenameOrSyncOfACommitFindsBothFilesBeforeItOrBothAfter) {
  // The start's commit writes the journal, the save file, its last good copy and the list of
  // copies; the action's the journal, the two files, their two copies and the list. Each file
  // is synced before its rename, and the folder after the journal's and after the last.
  struct Row {
    bool isAtSyncs;
    int steps;
  };
  for (const Row row : {Row{false, 4 + 6}, Row{true, (4 + 2) + (6 + 2)}}) {
    SCOPED_TRACE(row.isAtSyncs ? "killed at syncs" : "killed at renames");
    TemporaryFolder folder;
    int stored = 0;
    {
      TestGame game(On(folder));
      game.RunFrames(2);
    }
    int step = 1;
    for (;; ++step) {
      SCOPED_TRACE(step);
      const int exitCode = StoreOneMore(folder, stored, row.isAtSyncs, step);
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
    EXPECT_EQ(step, row.steps + 1) << "Killed at each of them.";
  }
}

namespace fs = std::filesystem;

/// The files of a folder by name, without the temporary ones.
using FolderFiles = std::map<std::string, std::string>;

FolderFiles ReadFolder(const fs::path& folder) {
  FolderFiles files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !name.ends_with(".tmp")) {
      files.emplace(name, Files::Read(entry.path()).value());
    }
  }
  return files;
}

/// What a power cut at each moment could leave in the data folder: what the last sync of the
/// folder kept, and any of the renames and removals made since, which the disk may keep or lose
/// one by one, in any order. A file's bytes are what they were at its rename: the tests above
/// see that each is synced before it.
class PowerCutDisk final : public DataFolderHooks {
 public:
  explicit PowerCutDisk(fs::path folder)
      : folder(std::move(folder)), kept(ReadFolder(this->folder)) {}

  std::error_code BeforeRename(const fs::path& from, const fs::path& to) override {
    Cut();
    since.push_back({to.filename().string(), Files::Read(from).value()});
    return {};
  }

  std::error_code BeforeRemove(const fs::path& path) override {
    Cut();
    since.push_back({path.filename().string(), std::nullopt});
    return {};
  }

  std::error_code BeforeSync(const fs::path& path) override {
    Cut();
    if (fs::is_directory(path)) {
      kept = ReadFolder(folder);
      since.clear();
    }
    return {};
  }

  /// Every folder that a cut up to now could leave.
  std::set<FolderFiles> Outcomes() {
    Cut();
    std::set<FolderFiles> outcomes;
    for (const auto& [before, changes] : cuts) {
      for (std::size_t chosen = 0; chosen < (std::size_t{1} << changes.size()); ++chosen) {
        FolderFiles files = before;
        for (std::size_t change = 0; change < changes.size(); ++change) {
          if ((chosen >> change & 1) == 0) continue;
          const auto& [name, bytes] = changes[change];
          if (bytes) {
            files.insert_or_assign(name, *bytes);
          } else {
            files.erase(name);
          }
        }
        outcomes.insert(std::move(files));
      }
    }
    outcomes.insert(ReadFolder(folder));
    return outcomes;
  }

 private:
  /// A new name and the bytes it leads to, or none for a removal.
  using Change = std::pair<std::string, std::optional<std::string>>;

  void Cut() { cuts.emplace(kept, since); }

  fs::path folder;
  FolderFiles kept;
  std::vector<Change> since;
  std::set<std::pair<FolderFiles, std::vector<Change>>> cuts;
};

TEST(PowerCutWhileSaving, AtAnyMomentOfACommitFindsBothFilesBeforeItOrBothAfter) {
  TemporaryFolder folder;
  DriverOptions options = EmptyScene();
  options.game.dataFolder = folder.Path().string();
  {
    TestGame game(options);
    // The level table says how far experience goes.
    game.Place("managers/upgrade_manager");
    SaveManager::Instance().GetData().GetPlayerData().SetExperience(1);
    SaveManager::Instance().SaveData();
    Preferences::SetInt(kGold, 1);
    game.RunFrames();
  }
  const auto disk = std::make_shared<PowerCutDisk>(folder.Path());
  options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
  {
    // The start stores what it changes; then one frame stores 2 in both files.
    TestGame game(options);
    game.RunFrames();
    game.Place("managers/upgrade_manager");
    SaveManager::Instance().GetData().GetPlayerData().SetExperience(2);
    SaveManager::Instance().SaveData();
    Preferences::SetInt(kGold, 2);
    game.RunFrames();
  }
  const std::set<FolderFiles> outcomes = disk->Outcomes();
  EXPECT_GT(outcomes.size(), 32u) << "Any of the five renames after the journal may be lost.";

  DriverOptions afterTheCut = EmptyScene();
  afterTheCut.game.dataFolder = folder.Path().string();
  int index = 0;
  for (const FolderFiles& files : outcomes) {
    SCOPED_TRACE(fmt::format("folder {}: {}", index++, testing::PrintToString(files)));
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) Files::Write(folder.Path() / name, bytes);
    TestGame game(afterTheCut);
    const int experience = SaveManager::Instance().GetData().GetPlayerData().Experience();
    EXPECT_THAT(experience, testing::AnyOf(1, 2));
    EXPECT_EQ(Preferences::GetInt(kGold), experience) << "Both files move together.";
    EXPECT_FALSE(SavedFiles::TakeNotice()) << "Nothing was lost, and nothing is told.";
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace holdout
