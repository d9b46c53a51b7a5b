#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"
#include "support/test_match.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"data2.json", "preferences.json"};

DriverOptions On(const TemporaryFolder& folder) {
  DriverOptions options;
  options.game.dataFolder = folder.Path().string();
  return options;
}

std::vector<std::string> Contents(const TemporaryFolder& folder) {
  std::vector<std::string> contents;
  for (const char* file : kFiles) contents.push_back(Files::Read(folder.Path() / file).value());
  return contents;
}

/// Plays one match so that there is something stored, and gives the files as they are then.
std::vector<std::string> StoreSomething(const TemporaryFolder& folder) {
  TestGame game(On(folder));
  PlayAShortMatch(game);
  game.Quit();
  return Contents(folder);
}

/// Whoever runs the tests may be root, who writes into folders that are not writable. Without these
/// two rights root is held to the folder's mode like anyone else; others never had them.
bool GiveUpWritingAnywhere() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, rights) != 0) return false;
  for (const int right : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
    rights[0].effective &= ~(1u << right);
    rights[0].permitted &= ~(1u << right);
    rights[0].inheritable &= ~(1u << right);
  }
  return syscall(SYS_capset, &header, rights) == 0;
}

/// Runs `play` in a process of its own, after `setUp`, and gives its exit code.
int InAnotherProcess(const std::function<bool()>& setUp, const std::function<void()>& play) {
  const pid_t child = fork();
  if (child == 0) {
    if (!setUp()) _exit(3);
    try {
      play();
    } catch (...) {
      _exit(2);
    }
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Plays a match in a process where `breakStorage` has made every write fail with `error`, and
/// checks that both files report it and keep what was `stored`.
void ExpectNothingLost(const TemporaryFolder& folder, const std::vector<std::string>& stored,
                       const std::function<bool()>& breakStorage, const std::string& error) {
  const int exitCode = InAnotherProcess(breakStorage, [&] {
    TestGame game(On(folder));
    game.ExpectError(error);
    PlayAShortMatch(game);
    EXPECT_FALSE(game.Errors().empty());
    EXPECT_TRUE(SavedFiles::SaveProblem().has_value());
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Contents(folder), stored);
}

TEST(AReadOnlyFolder, LosesNothingThatWasStoredAndIsReported) {
  TemporaryFolder folder;
  const std::vector<std::string> stored = StoreSomething(folder);
  chmod(folder.Path().c_str(), 0555);

  ExpectNothingLost(folder, stored, GiveUpWritingAnywhere, "Permission denied");

  chmod(folder.Path().c_str(), 0700);
  TestGame game(On(folder));
  game.Until("MainMenuScreen");
}

TEST(AFullDisk, LosesNothingThatWasStoredAndIsReported) {
  TemporaryFolder folder;
  const std::vector<std::string> stored = StoreSomething(folder);

  // No file may grow beyond a few bytes, as when the disk has filled up.
  const auto fillTheDisk = [] {
    constexpr rlim_t kRoomLeft = 16;
    const rlimit limit{kRoomLeft, kRoomLeft};
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  ExpectNothingLost(folder, stored, fillTheDisk, "File too large");

  TestGame game(On(folder));
  PlayAShortMatch(game);
  game.Quit();
  EXPECT_NE(Contents(folder), stored) << "Once there is room again, the game saves.";
}

}  // namespace
}  // namespace holdout
