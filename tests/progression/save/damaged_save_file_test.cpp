/*
 * Damages the save file, its last good copy or both between two runs of the game, then checks what
 * the next start brings back and what it tells the player. A value is taken from the file where it
 * can be read there, from the copy where it can't, and is told as lost when neither is sure to
 * give its latest state. The tests share one order: store, quit, change the files on disk,
 * restart, read the data so that the files are loaded, and then take the notice.
 */
#include <fmt/format.h>

#include <filesystem>
#include <functional>

#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/storage/saved_files.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "support/file_damage.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::HasSubstr;

// One way to damage the file, and what the next start must make of it. The two numbers are checked
// apart, since one damaged record may fall back to the copy while the other stays with the file.
struct SaveDamage {
  const char* name;
  std::function<void(std::string&)> damage;
  int experience;    ///< 500 is the last good copy's, 600 the damaged file's.
  int dailyPoints;   ///< 3 is the last good copy's, 4 the damaged file's.
  const char* lost;  ///< What the player is told is lost; empty for nothing.
};

class DamagedSaveFile : public testing::TestWithParam<SaveDamage> {
 protected:
  /// A player a few matches in, with a last good copy one step behind the file, as an older
  /// version kept it, at the start of each run: what is salvaged must not be taken for the copy's.
  void SetUp() override {
    Play(500, 3);
    const std::string older = Files::Read(path).value();
    game.Restart();
    Play(600, 4);
    game.Quit();
    Files::Write(path + ".last-good", older);
    // Such a version left no list of the files whose copies each commit keeps.
    std::filesystem::remove(game.DataFolderPath() + "/" +
                            std::string(SavedFiles::kCopiedFilesName));
  }

  void Play(int experience, int points) {
    // The level table says how far experience goes.
    game.Place("managers/upgrade_manager");
    Data& data = SaveManager::Instance().GetData();
    data.GetPlayerData().SetExperience(experience);
    data.GetPlayerData().SetNickname("Zoë");
    data.GetMissionsData().SetDailyPoints(points);
    SaveManager::Instance().SaveData();
    // The frame carries out the store that SaveData asked for: SetUp reads the file right after
    // the first call.
    game.RunFrames();
  }

  Data& Saved() { return SaveManager::Instance().GetData(); }

  // Members are built in the order they are declared, so the game has to stand before the path,
  // which asks it for the data folder.
  TestGame game{EmptyScene()};
  std::string path = game.DataFolderPath() + "/data2.json";
};

TEST_P(DamagedSaveFile, FallsBackToTheLastGoodCopyAndKeepsWhatCanBeRead) {
  const SaveDamage& row = GetParam();
  std::string text = Files::Read(path).value();
  // If the copy did not hold 500, a value restored from it could not be told from one salvaged
  // from the file.
  ASSERT_THAT(Files::Read(path + ".last-good"), testing::Optional(HasSubstr("\"experience\":500")));
  row.damage(text);
  Files::Write(path, text);

  game.Restart();

  EXPECT_EQ(Saved().GetPlayerData().Experience(), row.experience);
  EXPECT_EQ(Saved().GetMissionsData().DailyPoints(), row.dailyPoints);
  EXPECT_EQ(Saved().GetPlayerData().Nickname(), "Zoë");
  // Saved() above has already loaded the file, so the notice is there to take. A repair that loses
  // nothing still gives one, with an empty detail.
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, SavedFiles::Notice::Kind::Restored);
  // Every string contains the empty one, so HasSubstr would pass here whatever the detail said;
  // nothing lost needs an exact comparison.
  if (*row.lost == '\0') {
    EXPECT_EQ(notice->detail, "");
  } else {
    EXPECT_THAT(notice->detail, HasSubstr(row.lost));
  }

  game.RunFrames();
  EXPECT_EQ(Files::Read(path + ".damaged"), text) << "The damaged file is kept as it was.";
  game.Restart();
  EXPECT_EQ(Saved().GetPlayerData().Experience(), row.experience);
  EXPECT_FALSE(SavedFiles::TakeNotice()) << "What was restored is written whole.";
}

// A row that names nothing lost has damage the reader can see through: a misspelt key, a repeated
// one of which the last counts, or 600.0 for 600. Where the value itself is gone the copy's stands
// in: the flipped level gives 500 beside the file's own 4, and the cut before the daily points
// keeps 600 but gives 3. In InvalidUtf8 the byte C3 opens a two-byte sequence that the closing
// quote can't complete, so the name is told as lost while both numbers stay the file's.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveFile,
    testing::Values(
        SaveDamage{"FlippedByteInTheLevel", FlipNear("\"experience\":600", 14), 500, 4,
                   "your level"},
        SaveDamage{"FlippedByteInAKey", FlipNear("\"experience\"", 4), 600, 4, ""},
        SaveDamage{"FlippedBraceOfARecord", FlipNear("{\"experience\"", 0), 500, 4, "your level"},
        SaveDamage{"FlippedByteInTheDailyPoints", FlipNear("\"dailyPoints\":4", 14), 600, 3,
                   "the daily quests"},
        SaveDamage{"FlippedByteNearTheEnd", FlipNear("\"scheduledNotifications\":[", 25), 600, 4,
                   "the reminders"},
        SaveDamage{"Cut", [](std::string& text) { text.resize(text.find("\"dailyPoints\"")); }, 600,
                   3, "the daily quests"},
        SaveDamage{"InvalidUtf8", Replacing("Zo\\u00eb", "Zo\xc3"), 600, 4, "your name"},
        SaveDamage{"DuplicatedKey",
                   Replacing("{\"experience\"", "{\"experience\":1,\"experience\""), 600, 4, ""},
        SaveDamage{"WholeNumberWithAPoint", Replacing(":600,", ":600.0,"), 600, 4, ""},
        SaveDamage{"MisspeltRecord", Replacing("\"playerData\"", "\"playerDAta\""), 600, 4, ""},
        SaveDamage{"Nulls", Replacing(":600,", ":null,"), 500, 4, "your level"},
        SaveDamage{"MissingRecord",
                   [](std::string& text) {
                     // Erasing from the comma before this record up to the comma before
                     // gameEventData leaves well-formed JSON, so the loss shows by the missing
                     // record alone. It counts on missionsData being written before gameEventData.
                     const std::size_t from = text.find(",\"missionsData\"");
                     text.erase(from, text.find(",\"gameEventData\"") - from);
                   },
                   600, 3, "the missions and daily quests"},
        SaveDamage{"Emptied", [](std::string& text) { text.clear(); }, 500, 3,
                   "your progress since the last start"}),
    [](const testing::TestParamInfo<SaveDamage>& info) { return info.param.name; });

class DamagedWithItsCopy : public testing::TestWithParam<DamagedAlike> {};

TEST_P(DamagedWithItsCopy, TellsWhatNeitherCouldBringBack) {
  TestGame game(EmptyScene());
  Preferences::SetInt("GoldAmount", 561);
  Data& data = SaveManager::Instance().GetData();
  std::vector<MissionValue> missions;
  // The values are 10 + type, so type 6 holds 16, the very text that FlippedByteInALevel searches
  // for. A change to these numbers must be made there too.
  for (int type = 0; type <= static_cast<int>(MissionType::PickUpCoinsOnLocationAchievement);
       ++type) {
    missions.push_back({static_cast<MissionType>(type), 10 + type, 1, type % 3 == 0, true});
  }
  data.GetMissionsData().SetMissionValues(std::move(missions));
  data.GetMissionsData().SetDailyPoints(60);
  data.GetGameEventData().SetNotificationActive(4, true);
  data.GetSystemData().ScheduledNotifications() = {"free chest", "daily gift"};
  SaveManager::Instance().SaveData();
  game.Quit();
  const std::string path = game.DataFolderPath() + "/data2.json";
  const std::string whole = DamageWithItsCopy(path, GetParam().damage);

  game.Restart();

  // Called for its effect alone: the save file has to be read before there is a notice to take.
  SaveManager::Instance();
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, GetParam().lost);
  game.RunFrames();
  if (*GetParam().lost == '\0') {
    EXPECT_EQ(Files::Read(path), whole) << "Nothing was lost.";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedWithItsCopy,
    testing::Values(
        DamagedAlike{"CutInHalf", [](std::string& text) { text.resize(text.size() / 2); },
                     "the missions, the daily quests, the free chests, the reminders"},
        DamagedAlike{"FlippedByteInALevel",
                     FlipNear(R"({"missionType":6,"currentValue":16,"currentLevel":1)", 48),
                     "the missions"},
        DamagedAlike{"FlippedByteInAKey", FlipNear(R"("missionType":7)", 4), ""}),
    [](const testing::TestParamInfo<DamagedAlike>& info) { return info.param.name; });

// This and the plain tests below share the fixture's name but not its SetUp, so they start without
// its 500 and 600. Here mission 6 is broken in both files, and the reminders in the copy alone.
TEST(DamagedSaveFile, WithItsCopyDamagedAlsoWhereTheFileHoldsItTellsOnlyWhatNeitherHolds) {
  TestGame game(EmptyScene());
  std::vector<MissionValue> missions;
  for (int type = 0; type <= 7; ++type) {
    missions.push_back({static_cast<MissionType>(type), 10 + type, 1, false, true});
  }
  SaveManager::Instance().GetData().GetMissionsData().SetMissionValues(std::move(missions));
  SaveManager::Instance().SaveData();
  game.Quit();
  const std::string path = game.DataFolderPath() + "/data2.json";
  DamageWithItsCopy(path, FlipNear(R"({"missionType":6,"currentValue":16,"currentLevel":1)", 48));
  // The copy alone loses the reminders too; the file still holds them, none.
  std::string copy = Files::Read(path + ".last-good").value();
  FlipNear(R"("scheduledNotifications":[)", 25)(copy);
  Files::Write(path + ".last-good", copy);

  game.Restart();

  SaveManager::Instance();
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, "the missions");
}

TEST(DamagedSaveFile, AListCutShortTakesTheRecordsBeyondTheCutFromAnOlderCopy) {
  TestGame game(EmptyScene());
  const std::string path = game.DataFolderPath() + "/data2.json";
  const auto store = [&game](int firstValue) {
    std::vector<MissionValue> quests;
    for (int type = 0; type < 6; ++type)
      quests.push_back({static_cast<MissionType>(type), type == 0 ? firstValue : 10 + type});
    SaveManager::Instance().GetData().GetMissionsData().SetMissionValues(std::move(quests));
    game.RunFrames();
  };
  store(1);
  const std::string older = Files::Read(path).value();
  store(7);
  game.Quit();
  Files::Write(path + ".last-good", older);
  std::string text = Files::Read(path).value();
  // Twenty characters from the start of this text end within the second key, at
  // "missionType":3,"cur, so records 0 to 2 are whole in the file and record 3 is not.
  text.resize(text.find(R"("missionType":3,"currentValue")") + 20);
  Files::Write(path, text);

  game.Restart();

  std::vector<int> values;
  for (const MissionValue& quest :
       SaveManager::Instance().GetData().GetMissionsData().MissionValues().value_or(
           std::vector<MissionValue>{})) {
    values.push_back(quest.currentValue);
  }
  // The file gives 7, 11 and 12, the copy 13, 14 and 15. A first value of 1 would mean that the
  // older copy had replaced the whole list.
  EXPECT_THAT(values, testing::ElementsAre(7, 11, 12, 13, 14, 15));
}

TEST(DamagedSaveFile, GoneOrEmptiedWithItsCopyTellsThatAllOfItIsLost) {
  TestGame game(EmptyScene());
  // The gold lies in the preferences, which stay whole, so the folder is not that of a first
  // start, where there would be nothing to lose.
  Preferences::SetInt("GoldAmount", 5);
  const std::string path = game.DataFolderPath() + "/data2.json";
  for (const bool isRemoved : {false, true}) {
    SCOPED_TRACE(isRemoved ? "removed" : "emptied");
    SaveManager::Instance().GetData().GetStatisticsData().MatchesCount = 40;
    SaveManager::Instance().SaveData();
    game.Quit();
    for (const std::string& file : {path, path + ".last-good"}) {
      if (isRemoved) {
        std::filesystem::remove(file);
      } else {
        Files::Write(file, "");
      }
    }

    game.Restart();

    EXPECT_EQ(SaveManager::Instance().GetData().GetStatisticsData().MatchesCount, 0);
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->detail,
              "your level, your statistics, your settings, the missions and daily quests, the "
              "free chests, the reminders");
  }
}

TEST(DamagedSaveFile, WithoutALastGoodCopyKeepsWhatCanBeReadOfIt) {
  TestGame game(EmptyScene());
  game.Quit();
  // The text breaks off within a date, so that value falls back to DateTime() while the 7 before
  // it is kept. 521.0 counts as the whole number 521. What the text lacks altogether, such as the
  // VIP experience and the statistics, is told as lost.
  Files::Write(game.DataFolderPath() + "/data2.json",
               R"({"playerData":{"experience":521.0,"nickname":"Kept","selectedCharacter":1},)"
               R"("missionsData":{"dailyPoints":7,"dailyQuestUpdateTime":"2026-01-02T03)");

  game.Restart();

  Data& data = SaveManager::Instance().GetData();
  EXPECT_EQ(data.GetPlayerData().Experience(), 521);
  EXPECT_EQ(data.GetPlayerData().Nickname(), "Kept");
  EXPECT_EQ(data.GetMissionsData().DailyPoints(), 7);
  EXPECT_EQ(data.GetMissionsData().DailyQuestUpdateTime(), DateTime());
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(notice->detail, HasSubstr("your VIP level"));
  EXPECT_THAT(notice->detail, HasSubstr("the daily quests"));
  EXPECT_THAT(notice->detail, HasSubstr("your statistics"));
}

/// The save file emptied beside a last good copy that an earlier commit wrote, while the
/// preferences and the list of copies are those of the last one, as a copy of the folder mixed
/// from two backups leaves them: the copy is no state of the last commit, and must not be told
/// as one, whether or not it is as long as the copy that commit wrote.
TEST(DamagedSaveFile, EmptiedBesideACopyOfAnEarlierCommitTellsWhatMayBeLost) {
  // 60 has as many digits as 40, so it leaves the length of the save as it was, whereas 100 adds a
  // character. A check by length alone would take the earlier copy for the later one in the first
  // round.
  for (const int laterPoints : {60, 100}) {
    SCOPED_TRACE(fmt::format("daily points 40, then {}", laterPoints));
    TestGame game(EmptyScene());
    const std::string path = game.DataFolderPath() + "/data2.json";
    const auto store = [&game](int gold, int points) {
      Preferences::SetInt("GoldAmount", gold);
      SaveManager::Instance().GetData().GetMissionsData().SetDailyPoints(points);
      SaveManager::Instance().SaveData();
      game.RunFrames();
    };
    store(561, 40);
    const std::string earlier = Files::Read(path + ".last-good").value();
    store(601, laterPoints);
    game.Quit();
    Files::Write(path + ".last-good", earlier);
    Files::Write(path, "");

    game.Restart();

    // The earlier copy is still used, as it is all there is, but its 40 must come with a warning.
    EXPECT_EQ(SaveManager::Instance().GetData().GetMissionsData().DailyPoints(), 40);
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->detail, SavedFiles::kLostSinceLastStart);
  }
}

/// In a folder whose list of copies is of the first form, which gives no checksums, a copy still
/// counts as the state of the last commit when it is damaged; beside a file of which nothing can
/// be read, what the copy lost is lost all the same.
TEST(DamagedSaveFile, EmptiedBesideACopyDamagedAsWellTellsWhatTheCopyLost) {
  struct Row {
    const char* file;
    std::function<void(std::string&)> damage;
    const char* lost;
  };
  const Row rows[] = {
      {"data2.json", FlipNear("\"experience\":600", 14), "your level"},
      {"preferences.json", FlipNear("561", 1), "your gold"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    TestGame game(EmptyScene());
    Preferences::SetInt("GemAmount", 28);
    Preferences::SetInt("GoldAmount", 561);
    game.Place("managers/upgrade_manager");
    SaveManager::Instance().GetData().GetPlayerData().SetExperience(600);
    SaveManager::Instance().SaveData();
    game.Quit();
    // The first form of the list is a heading and then bare file names. It is written after Quit,
    // so that it takes the place of the list the game left.
    Files::Write(game.DataFolderPath() + "/" + std::string(SavedFiles::kCopiedFilesName),
                 "holdout last good copies 1\ndata2.json\npreferences.json\n");
    const std::string path = game.DataFolderPath() + "/" + row.file;
    // The order matters: both files get the same damage first, and then the file is emptied, which
    // leaves the damaged copy as the one source.
    DamageWithItsCopy(path, row.damage);
    Files::Write(path, "");

    game.Restart();

    SaveManager::Instance();
    Preferences::HasKey("GoldAmount");
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->detail, row.lost);
  }
}

/// A disk on which one file cannot be read, whoever runs the test.
class OneFileUnreadable final : public DataFolderHooks {
 public:
  // Fails by file name, so it strikes the copy and lets the file beside it be read. While the name
  // is empty no file matches, which is how the test mends the disk.
  std::error_code BeforeRead(const std::filesystem::path& path) override {
    return path.filename() == unreadable ? std::make_error_code(std::errc::io_error)
                                         : std::error_code();
  }
  std::string unreadable;
};

TEST(DamagedSaveFile, ADamagedFileWaitsForALastGoodCopyThatCannotBeRead) {
  for (const char* file : {"data2.json", "preferences.json"}) {
    SCOPED_TRACE(file);
    auto disk = std::make_shared<OneFileUnreadable>();
    DriverOptions options = EmptyScene();
    options.configure = [disk](ApplicationConfig& config) { config.dataFolderHooks = disk; };
    TestGame game(options);
    Preferences::SetInt("GoldAmount", 561);
    SaveManager::Instance().GetData().GetMissionsData().SetDailyPoints(60);
    SaveManager::Instance().SaveData();
    game.Quit();
    const std::string path = game.DataFolderPath() + "/" + file;
    std::string text = Files::Read(path).value();
    text.resize(text.size() / 2);
    Files::Write(path, text);
    const std::optional<std::string> copy = Files::Read(path + ".last-good");

    disk->unreadable = std::string(file) + ".last-good";
    game.ExpectError("Input/output error");
    game.Restart();
    SaveManager::Instance();
    Preferences::HasKey("GoldAmount");
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, SavedFiles::Notice::Kind::CantSave);
    EXPECT_EQ(notice->detail, "The saved progress can't be read: the disk reports an error.");
    // The half file and the copy out of reach are all that is left of 60 and 561. Writing these
    // ones over them would destroy both, so neither save may reach the disk, not even at Quit.
    SaveManager::Instance().GetData().GetMissionsData().SetDailyPoints(1);
    Preferences::SetInt("GoldAmount", 1);
    game.Quit();
    EXPECT_EQ(Files::Read(path), text);
    EXPECT_EQ(Files::Read(path + ".last-good"), copy);

    // Once the copy can be read, the next start does the repair that was put off, and the ones set
    // in between are gone.
    disk->unreadable.clear();
    game.Restart();
    EXPECT_EQ(SaveManager::Instance().GetData().GetMissionsData().DailyPoints(), 60);
    EXPECT_EQ(Preferences::GetInt("GoldAmount"), 561);
    const std::optional<SavedFiles::Notice> restored = SavedFiles::TakeNotice();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->kind, SavedFiles::Notice::Kind::Restored);
    EXPECT_EQ(restored->detail, "") << "The copy held everything.";
  }
}

}  // namespace
}  // namespace holdout
