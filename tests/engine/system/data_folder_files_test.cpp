/*
 * Puts folders, pipes, links and huge files where the game expects its own files, and checks that
 * it starts from the last commit, sets the intruder aside and goes on saving. The fixture leaves a
 * folder with two runs behind it; its tests then quit, spoil a name, restart and compare both the
 * values in memory and the files on the disk. Another test records the disk steps of one commit
 * through hooks and compares their order, then makes a sync fail. The last two cover the limits of
 * a plain read and very long preference keys.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "engine/application.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/storage/saved_files.h"
#include "progression/save/save_manager.h"
#include "support/test_game.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Kind = SavedFiles::Notice::Kind;

constexpr std::string_view kGold = "gold";

/// Something other than a plain file, put under a file's name by a hand or a broken disk.
struct Thing {
  // Ends up in the name of a parameterized test, where only letters, digits and underscores are
  // allowed.
  const char* name;
  std::function<void(const fs::path&)> make;
};

void MakeFolder(const fs::path& path) { fs::create_directory(path); }

// Unlike an empty folder, this one cannot be removed by a plain remove, nor can a file be renamed
// over it.
void MakeFullFolder(const fs::path& path) {
  fs::create_directory(path);
  Files::Write(path / "kept", "kept");
}

// Opening a pipe to read waits for a writer, and none ever comes, so a reader that opens first and
// checks later would hang. The assertion leaves only this function; the calling test runs on.
void MakePipe(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// The device never reaches an end, so reading until the end of the file would not finish.
void MakeDeviceLink(const fs::path& path) { fs::create_symlink("/dev/zero", path); }

/// Gigabytes that take no room on the disk.
void MakeHugeFile(const fs::path& path) {
  Files::Write(path, "{");
  // 3 << 30 is 3,221,225,472 bytes, too many for a 32-bit int, hence the wide type before the
  // shift. Only the first byte was written; the rest reads as zeros.
  fs::resize_file(path, std::uintmax_t{3} << 30);
}

const Thing kFolder{"Folder", MakeFolder};
const Thing kPipe{"Pipe", MakePipe};
const Thing kDeviceLink{"DeviceLink", MakeDeviceLink};
const Thing kHugeFile{"HugeFile", MakeHugeFile};

/// Replaces whatever is at `path` with `thing`.
void Put(const Thing& thing, const fs::path& path) {
  // Clears the name first, because a pipe or a link cannot be made where something already stands.
  // A link is removed itself, not what it points to, so the device and files outside the folder
  // stay untouched.
  fs::remove_all(path);
  thing.make(path);
}

/// A player two starts in, at 600 experience and 60 gold: the files and their last good copies
/// hold what the last commit left.
class DataFolderFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The first run's 500 and 50 differ from the second's 600 and 60, so anything restored from an
    // older commit shows up as a wrong number.
    Play(500, 50);
    game.Restart();
    Play(600, 60);
    game.Quit();
  }

  void Play(int experience, int gold) {
    // The level table says how far experience goes.
    game.Place("managers/upgrade_manager");
    SaveManager::Instance().GetData().GetPlayerData().SetExperience(experience);
    // Neither this call nor SetInt syncs anything to the disk. The frames run at the end commit
    // both files together, so the experience and the gold on the disk belong to the same moment.
    SaveManager::Instance().SaveData();
    Preferences::SetInt(kGold, gold);
    game.RunFrames();
  }

  static int Experience() { return SaveManager::Instance().GetData().GetPlayerData().Experience(); }

  fs::path PathOf(std::string_view name) const { return fs::path(game.DataFolderPath()) / name; }

  std::optional<std::string> OnDisk(std::string_view name) const {
    return Files::Read(PathOf(name));
  }

  TestGame game{EmptyScene()};
};

class HostileFile : public DataFolderFiles,
                    public testing::WithParamInterface<std::tuple<Thing, const char*>> {};

TEST_P(HostileFile, IsDamageThatFallsBackToTheLastGoodCopyAndIsSetAside) {
  const auto& [thing, name] = GetParam();
  Put(thing, PathOf(name));

  game.Restart();
  EXPECT_EQ(Experience(), 600);
  EXPECT_EQ(Preferences::GetInt(kGold), 60);
  EXPECT_TRUE(game.HasLogged(fmt::format("Cannot read {}", PathOf(name).string())));
  const auto notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, Kind::Restored);
  EXPECT_EQ(notice->detail, "") << "The copy is what the last commit left.";

  game.RunFrames();
  EXPECT_FALSE(SavedFiles::SaveProblem());
  std::error_code ignored;
  // Asks about the entry itself and does not follow a link, so a device link set aside counts as
  // the link it is. With the error code passed in, a failure shows as a type and does not throw.
  EXPECT_NE(fs::symlink_status(PathOf(std::string(name) + ".damaged"), ignored).type(),
            fs::file_type::not_found)
      << "What was there is kept for whoever looks into it.";
  // The name must hold a newly written file again, or the next restart would have to fall back
  // once more.
  EXPECT_THAT(OnDisk(name), testing::Optional(testing::Not(testing::IsEmpty())));
  game.Restart();
  EXPECT_FALSE(SavedFiles::TakeNotice()) << "What was restored is written whole.";
}

// Four things under two names make eight tests, such as PipeSave and HugeFilePreferences.
INSTANTIATE_TEST_SUITE_P(Things, HostileFile,
                         testing::Combine(testing::Values(kFolder, kPipe, kDeviceLink, kHugeFile),
                                          testing::Values("data2.json", "preferences.json")),
                         [](const auto& info) {
                           const std::string file = std::get<1>(info.param);
                           return std::get<0>(info.param).name +
                                  std::string(file == "data2.json" ? "Save" : "Preferences");
                         });

TEST_F(DataFolderFiles, SetAsideAJournalOrALastGoodCopyThatIsNoPlainFileAndSaveOn) {
  const char* names[] = {"commit.journal", "data2.json.last-good", "preferences.json.last-good",
                         "last-good.list", "restore.untold"};
  const char* files[] = {"data2.json", "preferences.json"};
  std::map<std::string, std::string> lastCommit;
  // Taken before anything is spoiled; each round ends by putting these texts back.
  for (const char* file : files) lastCommit[file] = OnDisk(file).value();
  for (const Thing& thing : {kFolder, kPipe, kDeviceLink, kHugeFile}) {
    for (const char* name : names) {
      SCOPED_TRACE(fmt::format("{} as {}", name, thing.name));
      Put(thing, PathOf(name));
      game.Restart();
      EXPECT_EQ(Experience(), 600);
      EXPECT_EQ(Preferences::GetInt(kGold), 60);

      // Numbers other than the last commit's, so that finding 700 in the file proves this save
      // went through and the old text did not merely survive.
      Play(700, 70);
      EXPECT_FALSE(SavedFiles::SaveProblem());
      EXPECT_THAT(OnDisk("data2.json"), testing::Optional(HasSubstr("\"experience\":700")));
      EXPECT_FALSE(fs::exists(PathOf("commit.journal")));
      if (std::string_view(name) == "data2.json.last-good") {
        EXPECT_THAT(OnDisk(name), testing::Optional(HasSubstr("\"experience\":700")))
            << "A new copy takes the place of what was set aside.";
      }
      // The 20 rounds, four things under five names, share one folder. Each must start at 600 and
      // 60 again, so the game quits before its files are touched, what was set aside is cleared,
      // and both files and their copies get the recorded texts.
      game.Quit();
      for (const fs::path& file : fs::directory_iterator(game.DataFolderPath())) {
        if (file.string().find(".damaged") != std::string::npos) fs::remove_all(file);
      }
      for (const char* file : files) {
        Files::Write(PathOf(file), lastCommit[file]);
        Files::Write(PathOf(std::string(file) + ".last-good"), lastCommit[file]);
      }
    }
  }
}

// A temporary file opened through a link left under its name would write to wherever the link
// points. The two links test both ways this could go wrong: an outside file changed, or a new one
// created at the link's missing target.
TEST_F(DataFolderFiles, MakeEachTemporaryFileNewWhateverWasLeftUnderItsName) {
  const TemporaryFolder elsewhere;
  const fs::path outside = elsewhere.Path() / "outside.json";
  Files::Write(outside, "not the game's");
  const Thing things[] = {
      kFolder,
      {"FullFolder", MakeFullFolder},
      {"LinkOutOfTheFolder",
       [&outside](const fs::path& path) { fs::create_symlink(outside, path); }},
      {"BrokenLink",
       [&elsewhere](const fs::path& path) {
         fs::create_symlink(elsewhere.Path() / "new.json", path);
       }},
  };
  const char* temporaries[] = {"data2.json.tmp", "preferences.json.tmp", "commit.journal.tmp",
                               "data2.json.last-good.tmp", "preferences.json.last-good.tmp"};
  int experience = 600;
  for (const Thing& thing : things) {
    SCOPED_TRACE(thing.name);
    for (const char* temporary : temporaries) Put(thing, PathOf(temporary));
    game.Restart();
    // Counts 601 to 604, one for each thing, so a round in which nothing was saved still shows the
    // number of the round before.
    ++experience;
    Play(experience, experience);

    EXPECT_FALSE(SavedFiles::SaveProblem());
    EXPECT_FALSE(SavedFiles::TakeNotice());
    EXPECT_THAT(OnDisk("data2.json"),
                testing::Optional(HasSubstr(fmt::format("\"experience\":{}", experience))));
    // A link renamed into place would still give the right text when read, so the type of the
    // entry itself is checked too.
    EXPECT_EQ(fs::symlink_status(PathOf("data2.json")).type(), fs::file_type::regular);
    EXPECT_EQ(Files::Read(outside), "not the game's");
    EXPECT_FALSE(fs::exists(elsewhere.Path() / "new.json"));
    game.Restart();
    EXPECT_EQ(Experience(), experience);
    EXPECT_EQ(Preferences::GetInt(kGold), experience);
    if (std::string_view(thing.name) == "FullFolder") {
      // A folder with something in it is moved aside whole, not emptied to make room.
      EXPECT_EQ(Files::Read(PathOf("data2.json.tmp.damaged/kept")), "kept");
    }
    game.Quit();
  }
}

/// Every step the game takes in its data folder, in order, as "sync data2.json.tmp" or "sync ."
/// for the folder.
class WatchedDisk final : public DataFolderHooks {
 public:
  explicit WatchedDisk(fs::path folder) : folder(std::move(folder)) {}

  std::error_code BeforeWrite(const fs::path& path) override {
    steps.push_back("write " + Name(path));
    return {};
  }
  std::error_code BeforeRename(const fs::path& from, const fs::path& to) override {
    steps.push_back(fmt::format("rename {} {}", Name(from), Name(to)));
    return {};
  }
  std::error_code BeforeSync(const fs::path& path) override {
    steps.push_back("sync " + Name(path));
    // An empty code, the default, lets the sync go ahead. Once a test sets an error, each sync
    // fails until it is cleared.
    return syncError;
  }
  std::error_code BeforeRemove(const fs::path& path) override {
    steps.push_back("remove " + Name(path));
    return {};
  }

  std::vector<std::string> steps;
  std::error_code syncError;

 private:
  std::string Name(const fs::path& path) const {
    // Compares the paths as text only, so a file that does not exist yet has a name as well. The
    // folder itself comes out as ".".
    return path.lexically_normal().lexically_relative(folder.lexically_normal()).string();
  }

  fs::path folder;
};

/// The steps of replacing `name` whose new name is kept by a later sync of the folder.
std::vector<std::string> Replacing(const std::string& name) {
  // The write is noted under the final name, the sync and the rename under the temporary one. The
  // content is synced before the rename, so the final name never stands for text that has not
  // reached the disk.
  return {"write " + name, "sync " + name + ".tmp", fmt::format("rename {}.tmp {}", name, name)};
}

TEST(DataFolderSyncs, ACommitSyncsEachFileBeforeItsRenameAndTheFolderOnceForTheJournalOnceAfter) {
  TemporaryFolder folder;
  const auto disk = std::make_shared<WatchedDisk>(folder.Path());
  DriverOptions options = EmptyScene();
  options.game.dataFolder = folder.Path().string();
  options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
  TestGame game(options);
  SaveManager::Instance().GetData();
  Preferences::SetInt(kGold, 1);
  game.RunFrames();
  game.Restart();
  // Drops the steps of the first commit and the restart, so that the list holds those of one
  // commit only, made when both files already exist.
  disk->steps.clear();
  game.Place("managers/upgrade_manager");
  SaveManager::Instance().GetData().GetPlayerData().SetExperience(5);
  SaveManager::Instance().SaveData();
  Preferences::SetInt(kGold, 2);
  // Taken after SaveData and SetInt: that all 8 syncs are still counted shows that the commit
  // happens in the frames.
  const int syncsBefore = Files::SyncCount();
  game.RunFrames();

  // The journal's name is on the disk before any file is replaced, and every new name before
  // the journal goes: 8 syncs and 6 renames for a commit of both files.
  std::vector<std::string> expected = Replacing("commit.journal");
  // The journal's own sync and this one make 2, the five files below add 5 and the last sync of
  // the folder 1, which gives 8. The 6 renames are the journal's and those five.
  expected.emplace_back("sync .");
  for (const char* name : {"data2.json", "preferences.json", "data2.json.last-good",
                           "preferences.json.last-good", "last-good.list"}) {
    std::ranges::copy(Replacing(name), std::back_inserter(expected));
  }
  expected.emplace_back("sync .");
  expected.emplace_back("remove commit.journal");
  EXPECT_THAT(disk->steps, testing::ElementsAreArray(expected));
  EXPECT_EQ(Files::SyncCount() - syncsBefore, 8);
  const SavedFiles::CommitCosts costs = SavedFiles::Costs();
  // The commit made before the restart is not in this number.
  EXPECT_EQ(costs.commits, 1);
  EXPECT_EQ(costs.mostSyncs, 8);

  // A sync that fails is a save that failed.
  const std::string before = Files::Read(folder.Path() / "data2.json").value();
  // The first sync of a commit is that of the journal's temporary file, so the failure comes
  // before any file is replaced and data2.json must keep its text.
  disk->syncError = std::make_error_code(std::errc::io_error);
  game.ExpectError("Input/output error");
  SaveManager::Instance().GetData().GetPlayerData().SetExperience(9);
  SaveManager::Instance().SaveData();
  game.RunFrames();
  EXPECT_TRUE(SavedFiles::SaveProblem());
  EXPECT_EQ(Files::Read(folder.Path() / "data2.json"), before);
}

TEST(Files, ReadOnlyPlainFilesUpToTheLargestSizeAskedFor) {
  const TemporaryFolder folder;
  Files::Write(folder.Path() / "four.json", "1234");
  struct Row {
    const char* name;
    // The limit is inclusive: four bytes pass with 4 and are refused with 3.
    std::size_t largest;
    std::optional<std::string> text;
    std::error_code error;
  };
  MakePipe(folder.Path() / "pipe.json");
  MakeDeviceLink(folder.Path() / "zero.json");
  const Row rows[] = {
      {"four.json", 4, "1234", {}},
      {"four.json", 3, std::nullopt, FileRefusal::TooLarge},
      {"pipe.json", 1024, std::nullopt, FileRefusal::NotPlain},
      {"zero.json", 1024, std::nullopt, FileRefusal::NotPlain},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("{} of at most {}", row.name, row.largest));
    std::error_code error;
    EXPECT_EQ(Files::Read(folder.Path() / row.name, error, row.largest), row.text);
    EXPECT_EQ(error, row.error);
  }
}

// A short key one letter off from the copy's is taken for that key, as GoldAmounT is for
// GoldAmount. These two have 4001 characters and differ only in the last, yet each must count as a
// key of its own: 2 is read under the one found, the copy's is absent and nothing is told as lost.
TEST(PreferenceKeys, LongerThanAnyTheGameWritesAreKeptAsTheyStandAndNeverTakenForAnother) {
  TestGame game(EmptyScene());
  const std::string known = std::string(4000, 'k') + "a";
  const std::string found = std::string(4000, 'k') + "b";
  const fs::path folder = game.DataFolderPath();
  // Doubled braces stand for single ones in the format text, so the file holds one object with one
  // key.
  Files::Write(folder / "preferences.json.last-good", fmt::format(R"({{"{}": 1}})", known));
  Files::Write(folder / "preferences.json", fmt::format(R"({{"{}": 2}})", found));
  game.Restart();
  EXPECT_EQ(Preferences::GetInt(found), 2);
  EXPECT_FALSE(Preferences::HasKey(known));
  EXPECT_FALSE(SavedFiles::TakeNotice());
  EXPECT_TRUE(game.HasLogged("longer than any the game writes"));
}

}  // namespace
}  // namespace holdout
