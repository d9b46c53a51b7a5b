/*
 * Damages the stored preferences on disk between two runs of a test game and checks what the next
 * run reads back, what it tells the player and what it leaves on the disk. The tests follow one
 * path: values are stored, the game quits, the file's text is changed or written anew, the game
 * restarts, and the values are read through Preferences before the notice is taken. The
 * parameterized suites pair a damage with its expected outcome; the plain tests cover a missing
 * copy, a broken stored list and a file that cannot be read.
 */
#include <filesystem>
#include <functional>

#include "engine/application.h"
#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/storage/saved_files.h"
#include "support/file_damage.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::HasSubstr;

// One damage and what the next run must make of it. The copy and the file differ in gold, gems and
// nickname, so each expected value also shows which of the two it was taken from.
struct PreferencesDamage {
  const char* name;
  std::function<void(std::string&)> damage;
  int gold;          ///< 500 is the last good copy's, 521 the damaged file's.
  int gems;          ///< 10 is the last good copy's, 18 the damaged file's.
  std::string nick;  ///< "Old" is the last good copy's, "Zoë" the damaged file's.
  const char* lost;  ///< What the player is told is lost, in their words; empty for nothing.
};

class DamagedPreferences : public testing::TestWithParam<PreferencesDamage> {
 protected:
  /// A last good copy one step behind the file, as an older version kept it, at the start of
  /// each run: what is salvaged must not be taken for the copy's.
  void SetUp() override {
    Store(500, 10, "Old");
    // Store has run the frames that write the file, so the text read here already holds 500, 10
    // and "Old".
    const std::string older = Files::Read(path).value();
    game.Restart();
    Store(521, 18, "Zoë");
    game.Quit();
    // Written after Quit, because a commit replaces the copy as well: done earlier, this text
    // would give way to one with 521 and no row could tell the copy's gold from the file's.
    Files::Write(path + ".last-good", older);
  }

  void Store(int gold, int gems, std::string_view name) {
    Preferences::SetInt("GoldAmount", gold);
    Preferences::SetInt("GemAmount", gems);
    Preferences::SetString("Nickname", name);
    // The same in both states, so it has to read 4.5 whichever side a damage makes it come from.
    Preferences::SetFloat("CharacterSpeed", 4.5f);
    game.RunFrames();
  }

  TestGame game{EmptyScene()};
  std::string path = game.DataFolderPath() + "/preferences.json";
};

// Recovery goes value by value, not file by file: with a digit of the gold flipped, the gold is
// the copy's 500 while the gems stay at the file's 18 and the nickname at "Zoë".
TEST_P(DamagedPreferences, FallBackToTheLastGoodCopyAndKeepWhatCanBeRead) {
  const PreferencesDamage& row = GetParam();
  std::string text = Files::Read(path).value();
  // The rows mean something only while the copy is the older one. Were it to hold 521, a value
  // taken from it would pass for one salvaged from the file.
  ASSERT_THAT(Files::Read(path + ".last-good"), testing::Optional(HasSubstr("500")));
  row.damage(text);
  Files::Write(path, text);

  game.Restart();

  EXPECT_EQ(Preferences::GetInt("GoldAmount"), row.gold);
  EXPECT_EQ(Preferences::GetInt("GemAmount"), row.gems);
  EXPECT_EQ(Preferences::GetString("Nickname"), row.nick);
  EXPECT_EQ(Preferences::GetFloat("CharacterSpeed"), 4.5f);
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, SavedFiles::Notice::Kind::Restored);
  EXPECT_EQ(notice->detail, row.lost);

  // The restored values reach the disk in these frames. That is why the set-aside file is looked
  // for only now, and why the second restart finds a file with nothing left to tell about.
  game.RunFrames();
  EXPECT_EQ(Files::Read(path + ".damaged"), text) << "The damaged file is kept as it was.";
  game.Restart();
  EXPECT_EQ(Preferences::GetInt("GoldAmount"), row.gold);
  EXPECT_FALSE(SavedFiles::TakeNotice()) << "What was restored is written whole.";
}

// FlipNear counts from the start of the text it is given: in "GemAmount" with its quotes, the
// closing quote is at 10 and the colon at 11. A flipped letter in a key costs nothing, since the
// copy still has the key it resembles. Cut keeps 14 characters from the opening quote of the
// gold's key, 12 for the quoted key and 2 after it, so the gold has no value: it falls back to
// 500, the nickname to "Old", and the gems, written before them, stay at 18.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPreferences,
    testing::Values(
        PreferencesDamage{"FlippedByteInTheGold", FlipNear("521", 1), 500, 18, "Zoë", "your gold"},
        PreferencesDamage{"FlippedByteInAKey", FlipNear("GemAmount", 2), 521, 18, "Zoë", ""},
        PreferencesDamage{"FlippedColon", FlipNear("\"GemAmount\":", 11), 521, 10, "Zoë",
                          "your gems"},
        PreferencesDamage{"FlippedQuote", FlipNear("\"GemAmount\"", 10), 521, 10, "Zoë",
                          "your gems"},
        PreferencesDamage{"FlippedOpeningBrace", FlipNear("{", 0), 521, 18, "Zoë",
                          "some stored values"},
        PreferencesDamage{"Cut",
                          [](std::string& text) { text.resize(text.find("\"GoldAmount\"") + 14); },
                          500, 18, "Old", "your gold, 1 other stored value"},
        PreferencesDamage{"InvalidUtf8", Replacing("Zo\xc3\xab", "Zo\xc3"), 521, 18, "Old",
                          "1 stored value"},
        PreferencesDamage{"DuplicatedKey",
                          Replacing("\"GemAmount\"", "\"GemAmount\": 1,\n  \"GemAmount\""), 521, 18,
                          "Zoë", ""},
        PreferencesDamage{"WholeNumberWithAPoint", Replacing("521", "521.0"), 521, 18, "Zoë", ""},
        PreferencesDamage{"MisspeltKey", Replacing("GoldAmount", "GoldAmounT"), 521, 18, "Zoë", ""},
        PreferencesDamage{"Null", Replacing("521", "null"), 500, 18, "Zoë", "your gold"},
        PreferencesDamage{"TextForANumber", Replacing("521", "\"lots\""), 500, 18, "Zoë",
                          "your gold"},
        PreferencesDamage{"Emptied", [](std::string& text) { text.clear(); }, 500, 10, "Old",
                          "your progress since the last start"}),
    [](const testing::TestParamInfo<PreferencesDamage>& info) { return info.param.name; });

TEST(DamagedPreferences, WithoutALastGoodCopyKeepWhatCanBeReadAndTellWhatIsLost) {
  TestGame game(EmptyScene());
  game.Quit();
  // The stray byte spoils only the gems' value. There is no copy to take another from, so the key
  // must be absent afterwards and not read as 1.
  Files::Write(game.DataFolderPath() + "/preferences.json",
               "{\n  \"GemAmount\": 1\xff,\n  \"GoldAmount\": 521.0,\n  \"Nickname\": \"Kept\"\n}");

  game.Restart();

  EXPECT_FALSE(Preferences::HasKey("GemAmount"));
  EXPECT_EQ(Preferences::GetFloat("GoldAmount"), 521.0f);
  EXPECT_EQ(Preferences::GetInt("GoldAmount"), 521) << "521.0 is 521.";
  EXPECT_EQ(Preferences::GetString("Nickname"), "Kept");
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, "your gems");
}

TEST(DamagedPreferences, WithoutALastGoodCopyAFileOfNoValuesLosesThemAll) {
  TestGame game(EmptyScene());
  // The first text is valid JSON but has no keys, the second is no JSON at all; both must end as a
  // loss of everything.
  for (const char* text : {"[1,2,3]", ""}) {
    SCOPED_TRACE(text);
    game.Quit();
    Files::Write(game.DataFolderPath() + "/preferences.json", text);
    // Removed on each pass, since the run before may have left a copy and the second text would
    // then be restored from it.
    std::filesystem::remove(game.DataFolderPath() + "/preferences.json.last-good");

    game.Restart();

    EXPECT_FALSE(Preferences::HasKey("GoldAmount"));
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    // With a copy to fall back on, an emptied file is told as "your progress since the last start"
    // instead.
    EXPECT_EQ(notice->detail, "all stored values");
  }
}

TEST(DamagedPreferences, AStoredListThatNoLongerReadsKeepsTheLastGoodCopys) {
  TestGame game(EmptyScene());
  constexpr const char* kChests = R"([{"chestType":1},{"chestType":2},{"chestType":0}])";
  Preferences::SetString("chestsInfoKey", kChests);
  Preferences::SetInt("GoldAmount", 521);
  game.Quit();
  const std::string path = game.DataFolderPath() + "/preferences.json";
  std::string text = Files::Read(path).value();
  // The list is JSON kept inside a JSON string, so its quotes are escaped in the file. The change
  // breaks the inner list while the file around it still parses, so only a look into the value
  // itself can find the damage.
  Replace(text, R"([{\"chestType\":1},)", R"([{oops)");
  Files::Write(path, text);

  game.Restart();

  EXPECT_EQ(Preferences::GetString("chestsInfoKey"), kChests);
  EXPECT_EQ(Preferences::GetInt("GoldAmount"), 521);
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, "") << "The copy is the state the last save left.";
}

// Three outcomes side by side: text under the gold's key cannot be a number, so the key goes and
// is told as lost; the broken chest list is told as lost but its text stays; a nickname that
// merely begins with a bracket is kept and not mentioned.
TEST(DamagedPreferences, WithoutALastGoodCopyWhatTheGameNeverKeepsUnderAKeyIsToldAsLost) {
  TestGame game(EmptyScene());
  game.Quit();
  // As a version that kept no copies left it, and a stray byte or hand after that.
  Files::Write(game.DataFolderPath() + "/preferences.json",
               R"({"GemAmount": 28, "GoldAmount": "lots", "Nickname": "[Zoë",)"
               R"( "chestsInfoKey": "[{oops", "Upgrade_level_crimsonjack": 2})");

  game.Restart();

  EXPECT_FALSE(Preferences::HasKey("GoldAmount"));
  EXPECT_EQ(Preferences::GetString("chestsInfoKey"), "[{oops")
      << "What can be read is its owner's.";
  EXPECT_EQ(Preferences::GetInt("GemAmount"), 28);
  EXPECT_EQ(Preferences::GetInt("Upgrade_level_crimsonjack"), 2);
  EXPECT_EQ(Preferences::GetString("Nickname"), "[Zoë") << "A text the game does not know is kept.";
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, "your gold, your chests");
}

class PreferencesDamagedWithTheirCopy : public testing::TestWithParam<DamagedAlike> {};

TEST_P(PreferencesDamagedWithTheirCopy, TellWhatNeitherCouldBringBack) {
  TestGame game(EmptyScene());
  Preferences::SetInt("GemAmount", 28);
  Preferences::SetInt("GoldAmount", 561);
  Preferences::SetInt("Upgrade_cards_count_crimsonjack", 8);
  Preferences::SetInt("Upgrade_level_crimsonjack", 2);
  Preferences::SetString("chestsInfoKey", R"([{"chestType":1},{"chestType":2}])");
  game.Quit();
  const std::string path = game.DataFolderPath() + "/preferences.json";
  DamageWithItsCopy(path, GetParam().damage);

  game.Restart();

  // The answer is not needed. The call makes sure the preferences have been read before the notice
  // is taken, as the reads in the other tests do.
  Preferences::HasKey("GoldAmount");
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->detail, GetParam().lost);
}

// A flipped digit leaves the key readable, so the loss can be named as the gold. A flipped key is
// found again through an intact copy in the suite above; here it can only be counted.
INSTANTIATE_TEST_SUITE_P(
    Damages, PreferencesDamagedWithTheirCopy,
    testing::Values(DamagedAlike{"CutInHalf",
                                 [](std::string& text) { text.resize(text.size() / 2); },
                                 "some stored values"},
                    DamagedAlike{"FlippedByteInTheGold", FlipNear("561", 1), "your gold"},
                    // No copy says which key it was, and none of the game's is "Ge?Amount".
                    DamagedAlike{"FlippedByteInAKey", FlipNear("GemAmount", 2), "1 stored value"}),
    [](const testing::TestParamInfo<DamagedAlike>& info) { return info.param.name; });

/// A disk on which the preferences cannot be read, whoever runs the test.
class LockedPreferences final : public DataFolderHooks {
 public:
  // Only the preferences' own file name is refused. An empty error code lets every other read go
  // ahead.
  std::error_code BeforeRead(const std::filesystem::path& path) override {
    return path.filename() == Preferences::kFileName
               ? std::make_error_code(std::errc::permission_denied)
               : std::error_code();
  }
};

TEST(DamagedPreferences, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
  DriverOptions options = EmptyScene();
  options.configure = [](ApplicationConfig& config) {
    config.dataFolderHooks = std::make_shared<LockedPreferences>();
  };
  TestGame game(options);
  game.Quit();
  const std::string path = game.DataFolderPath() + "/preferences.json";
  Files::Write(path, R"({"GoldAmount": 5})");
  game.ExpectError("Cannot read");

  game.Restart();
  // A changed value followed by frames would normally replace the file. The file must still hold 5
  // at the end, after Quit has had its chance to write too.
  Preferences::SetInt("GoldAmount", 1);
  game.RunFrames();

  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, SavedFiles::Notice::Kind::CantSave);
  game.Quit();
  EXPECT_EQ(Files::Read(path), R"({"GoldAmount": 5})");
}

}  // namespace
}  // namespace holdout
