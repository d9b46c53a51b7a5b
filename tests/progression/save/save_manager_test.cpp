/*
 * Drives the save file, data2.json, through a running game: tests change the live data or plant a
 * text on disk, then restart, run frames or send focus and pause events, and check what was loaded
 * or written. The fixture holds one game and its path, and StartWith swaps the file between two
 * runs. The tests at the end build their own games, one for a disk that refuses the read and one
 * for the normal start.
 */
#include "progression/save/save_manager.h"

#include "engine/application.h"
#include "engine/render/frame/camera.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/saved_files.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::HasSubstr;

class SaveFile : public testing::Test {
 protected:
  // Goes through the manager at each call, so it is right on both sides of a restart, where a
  // reference kept from before might not be.
  Data& Saved() { return SaveManager::Instance().GetData(); }
  std::string Text(const std::string& suffix = "") { return Files::Read(path + suffix).value(); }
  /// Without `isCopyKept`, as in a folder that kept no last good copy.
  void StartWith(const std::string& text, bool isCopyKept = true) {
    // The file is replaced only while no game runs, so that nothing a running game saves can land
    // on top of the planted text.
    game.Quit();
    if (!isCopyKept) std::filesystem::remove(path + ".last-good");
    Files::Write(path, text);
    game.Restart();
  }

  // Must stay above `path`, whose initialiser asks it for the data folder: members are built in
  // the order of their declaration.
  TestGame game{EmptyScene()};
  std::string path = game.DataFolderPath() + "/data2.json";
};

TEST_F(SaveFile, IsWrittenWithItsDefaultsAtTheFirstStart) {
  // An offset with minutes and a quarter of a second would show up if times were written as local
  // or cut to whole seconds; the expected ones end in ".25Z".
  game.Clock().SetUtcOffset({-3, -30, 0});
  game.Clock().Advance(TimeSpan::FromSeconds(0.25));

  SaveManager::Instance();
  game.RunFrames();

  EXPECT_EQ(Text(),
            R"({"playerData":{"experience":0,"vipExperience":0,"nickname":"Player1",)"
            R"("selectedCharacter":1},"statisticsData":{"IronSourceVideoShowsCount":0,)"
            R"("SessionsCount":0,"MatchesCount":0,"CreatedChestsCount":0,"OpenedChestsCount":0},)"
            R"("settingsData":{"inputType":32},"missionsData":{"missionValues":null,)"
            R"("dailyQuestItemsIndexes":null,"unlockedQuestChestIndexes":null,)"
            R"("openedQuestChestIndexes":null,"dailyQuestUpdateTime":"0001-01-01T00:00:00",)"
            R"("dailyPoints":0},"gameEventData":{)"
            R"("nextFreeChestSetTime":"2026-06-15T18:00:00.25Z",)"
            R"("nextFreeChestTime":"2026-06-15T18:00:00.25Z","openedFreeChests":[],)"
            R"("activeNotificationsIDs":[]},"systemData":{"scheduledNotifications":[]}})");
}

TEST_F(SaveFile, BringsEverythingBackAfterARestart) {
  const DateTime reset(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  const DateTime chestTime = Saved().GetGameEventData().NextFreeChestTime();
  Saved().GetMissionsData().SetDailyQuestUpdateTime(reset);
  Saved().GetMissionsData().SetMissionValues({{MissionType::OpenChestsDaily, 4}});
  Saved().GetMissionsData().OpenedQuestChestIndexes().push_back(ChestType::progress2);
  // Covers a two-byte letter, quotes that JSON must escape, and a character outside the basic
  // plane, which takes four bytes in UTF-8.
  Saved().GetPlayerData().SetNickname("Zoë \"😀\"");
  // Moves the clock on, so that a chest time worked out anew at the restart would differ from
  // `chestTime`.
  game.SkipHours(1);

  game.Restart();

  MissionsData& missions = Saved().GetMissionsData();
  EXPECT_EQ(Saved().GetPlayerData().Nickname(), "Zoë \"😀\"");
  EXPECT_EQ(Saved().GetGameEventData().NextFreeChestTime(), chestTime);
  EXPECT_EQ(missions.DailyQuestUpdateTime(), reset);
  // The kind is checked by itself, so the test does not depend on whether equality compares it.
  EXPECT_EQ(missions.DailyQuestUpdateTime().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(missions.MissionValues()->at(0).currentValue, 4);
  EXPECT_THAT(missions.OpenedQuestChestIndexes(), testing::ElementsAre(ChestType::progress2));
}

TEST_F(SaveFile, TakesDefaultsForWhatIsMissingNullOrUnknown) {
  // One case of each sort: 99 is no character, `settingsData` is null, `x` is a key the game does
  // not know, and the nickname is missing. The 5 beside them must survive.
  StartWith(R"({"playerData":{"experience":5,"selectedCharacter":99},"settingsData":null,"x":1})");

  EXPECT_EQ(Saved().GetPlayerData().Experience(), 5);
  EXPECT_EQ(Saved().GetPlayerData().SelectedCharacter(), CharacterType::Crimsonjack);
  EXPECT_EQ(Saved().GetSettingsData().InputType(), InputControllerType::DoubleAutoSticks);
}

TEST_F(SaveFile, IsSetAsideWholeWhenItCannotBeRead) {
  // "null" and "[]" are valid JSON but not an object. The bytes with a zero among them need the
  // explicit length 5, or the string would end at the zero. The long run of brackets would exhaust
  // the stack of a parser that recurses without a limit.
  const std::string damaged[] = {
      "",
      "null",
      "[]",
      R"({"playerData":{"nick)",
      std::string("\xff\xfe\0{\x80", 5),
      std::string(100000, '['),
  };
  for (const std::string& text : damaged) {
    StartWith(text);

    EXPECT_EQ(Saved().GetPlayerData().Experience(), 0) << text.substr(0, 60);
    game.RunFrames();
    EXPECT_EQ(Text(".damaged"), text);
    EXPECT_THAT(Text(), HasSubstr("Player1"));
    // Cleared so that the next round cannot pass on the file this one set aside.
    std::filesystem::remove(path + ".damaged");
  }
}

TEST_F(SaveFile, KeepsEverythingElseWhenOneValueHasTheWrongType) {
  struct Row {
    std::string text;
    int experience;
    std::string nickname;
    InputControllerType input;
  };
  // A misfit is not converted: the text "5" gives 0, not 5, and `true` is no input type.
  // 99999999999 is beyond a 32-bit int and gives 0 too. When a whole section has the wrong type,
  // as with `"playerData":7`, only that section falls back to its defaults.
  const Row rows[] = {
      {R"({"playerData":{"experience":"5","nickname":"Kept"},"settingsData":{"inputType":2}})", 0,
       "Kept", InputControllerType::SingleStick},
      {R"({"playerData":{"experience":99999999999,"nickname":"Kept"}})", 0, "Kept",
       InputControllerType::DoubleAutoSticks},
      {R"({"playerData":{"experience":5,"nickname":[]},"settingsData":{"inputType":true}})", 5,
       "Player1", InputControllerType::DoubleAutoSticks},
      {R"({"playerData":7,"settingsData":{"inputType":2}})", 0, "Player1",
       InputControllerType::SingleStick},
      {R"({"playerData":{"experience":5,"nickname":"Kept"},"settingsData":[2]})", 5, "Kept",
       InputControllerType::DoubleAutoSticks},
  };
  for (const Row& row : rows) {
    // Without the last good copy, so that a lost value falls to its default and cannot come from
    // the copy of an earlier row.
    StartWith(row.text, false);

    EXPECT_EQ(Saved().GetPlayerData().Experience(), row.experience) << row.text;
    EXPECT_EQ(Saved().GetPlayerData().Nickname(), row.nickname) << row.text;
    EXPECT_EQ(Saved().GetSettingsData().InputType(), row.input) << row.text;
    game.RunFrames();
    // `remove` returns true only if the file was there, so this both checks that the text was set
    // aside, though most of it was usable, and clears it for the next row.
    EXPECT_TRUE(std::filesystem::remove(path + ".damaged")) << row.text;
  }
}

TEST_F(SaveFile, KeepsTheItemsAndDatesThatFit) {
  StartWith(R"({"gameEventData":{"nextFreeChestTime":"2026-01-02T03:04:05Z",)"
            R"("openedFreeChests":[1,"2",3]},"missionsData":{"dailyQuestUpdateTime":"2026-13-45",)"
            R"("missionValues":[{"currentValue":4},{"currentValue":"x"}],"dailyPoints":3}})");

  GameEventData& events = Saved().GetGameEventData();
  EXPECT_EQ(events.NextFreeChestTime(), DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc));
  // The text "2" becomes 0 in its place and is not dropped, so the items after it keep their
  // positions.
  EXPECT_THAT(events.OpenedChests(), testing::ElementsAre(1, 0, 3));
  MissionsData& missions = Saved().GetMissionsData();
  EXPECT_EQ(missions.DailyQuestUpdateTime(), DateTime());
  EXPECT_EQ(missions.DailyPoints(), 3);
  // These two assertions stop the test before an empty optional is dereferenced or `at` is asked
  // for a missing entry.
  ASSERT_TRUE(missions.MissionValues().has_value());
  ASSERT_EQ(missions.MissionValues()->size(), 2u);
  EXPECT_EQ(missions.MissionValues()->at(0).currentValue, 4);
  EXPECT_EQ(missions.MissionValues()->at(1).currentValue, 0);
}

TEST_F(SaveFile, IsWrittenOnLosingFocusAndNeverByASecondManager) {
  SaveManager::Instance();
  // A second manager beside the live one. Had it also written at the loss of focus, its own data
  // could have replaced "Live".
  game.Place("managers/save_manager");
  Saved().GetPlayerData().SetNickname("Live");

  Application::Current().SetFocused(false);

  EXPECT_THAT(Text(), HasSubstr("Live"));
}

TEST_F(SaveFile, IsWrittenWhenTheGamePausesButNotWhenItResumes) {
  Saved().GetPlayerData().SetNickname("Paused");
  Application::Current().SetPaused(true);
  EXPECT_THAT(Text(), HasSubstr("Paused"));

  // No frame runs between this change and the check, so only the two calls below could have
  // written it.
  Saved().GetPlayerData().SetNickname("Resumed");
  Application::Current().SetPaused(false);
  Application::Current().SetFocused(true);
  EXPECT_THAT(Text(), testing::Not(HasSubstr("Resumed")));
}

/// A disk on which the save file exists but may not be read.
class LockedSaveFile : public DataFolderHooks {
  std::error_code BeforeRead(const std::filesystem::path& path) override {
    // The whole file name is compared, so the other files of the folder, copies with a suffix
    // included, can still be read.
    if (path.filename() != SaveManager::SAVE_FILE) return {};
    return std::make_error_code(std::errc::permission_denied);
  }
};

TEST(UnreadableSaveFile, IsLeftAsItIsAndThePlayerIsTold) {
  TestGame game(EmptyScene());
  const std::string path = game.DataFolderPath() + "/data2.json";
  const std::string stored = R"({"playerData":{"experience":250,"nickname":"Mine"}})";
  game.Quit();
  Files::Write(path, stored);

  DriverOptions options = EmptyScene();
  options.game.dataFolder = game.DataFolderPath();
  options.configure = [](ApplicationConfig& config) {
    config.dataFolderHooks = std::make_shared<LockedSaveFile>();
  };
  {
    TestGame locked(options);
    locked.ExpectError("Permission denied");
    // Gives the game something to save; the wait that follows leaves it time to write over the
    // stored profile if it were going to.
    SaveManager::Instance().GetData().GetPlayerData().SetNickname("Someone new");
    locked.Wait(5);
    const auto notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, SavedFiles::Notice::Kind::CantSave);
  }
  // Read after the inner game is gone, so a write made on its way out would be caught too.
  EXPECT_EQ(Files::Read(path), stored);
}

TEST(StartUp, MakesTheSaveManagerAndHandsItTheGameCamera) {
  TestGame game;
  game.RunFrames(2);

  // Asks whether a manager exists before `Instance` is used, so the start itself must have made
  // it.
  ASSERT_NE(SaveManager::InstanceIfExist(), nullptr);
  EXPECT_EQ(&SaveManager::Instance().CameraInstance(), Camera::Main());
  EXPECT_TRUE(Files::Read(game.DataFolderPath() + "/data2.json"));
  EXPECT_FALSE(Application::Current().IsQuitRequested());
}

}  // namespace
}  // namespace holdout
