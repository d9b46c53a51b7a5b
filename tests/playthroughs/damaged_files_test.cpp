/*
 * Starts the game on damaged save files and expects it to reach the menu and a match all the same.
 * One short match is played to get a real pair of files, and each case then damages its own copy
 * of the two texts. The copies are written to a fresh folder, and a new game is started on it. The
 * helpers work on plain text and not on parsed JSON, so they can also produce files that no longer
 * parse.
 */
#include <functional>
#include <random>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using Text = std::string;

// Both files as raw text, just as they lie on the disk.
struct SavedFiles {
  Text save;
  Text preferences;
};

void Replace(Text& text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  // A failed ASSERT leaves this helper but not the test that called it. The test therefore asks
  // HasFailure after the damage is done. The same holds for SetValue.
  ASSERT_NE(at, Text::npos) << from;
  // Changes the first match and leaves later ones alone.
  text.replace(at, from.size(), to);
}

/// Every byte between the quotes of `"key":` and the next comma or brace.
void SetValue(Text& text, std::string_view key, std::string_view value) {
  const std::string quoted = fmt::format("\"{}\":", key);
  size_t at = text.find(quoted);
  ASSERT_NE(at, Text::npos) << key;
  at += quoted.size();
  // The old value runs up to the first comma, closing brace or line end, and that character stays.
  // With the value 9, `"key": 5,` becomes `"key":9,`.
  const size_t end = text.find_first_of(",}\n", at);
  text.replace(at, end - at, value);
}

void AddPreference(Text& text, std::string_view key, std::string_view value) {
  // Puts the entry right behind the first opening brace. It ends in a comma, so the text must
  // already hold at least one other entry. The doubled brace is how fmt writes a single one.
  Replace(text, "{", fmt::format("{{\n  \"{}\": {},", key, value));
}

void FlipBytes(Text& text, unsigned seed) {
  // A fixed seed gives the same damage on each run, so a failure can be repeated.
  std::mt19937 random(seed);
  for (int flips = 0; flips < 6; ++flips) {
    // Flips one bit of one byte: flipping bit 3 turns the digit 0 into 8. The text must not be
    // empty, or the upper limit would wrap around to a huge index.
    text[std::uniform_int_distribution<size_t>(0, text.size() - 1)(random)] ^=
        static_cast<char>(1 << (random() % 8));
  }
}

struct Damage {
  // Becomes part of the test's name, so it must be unique and hold just letters and digits.
  const char* name;
  std::function<void(SavedFiles&)> apply;
};

// clang-format off
const Damage kDamages[] = {
  {"SaveBytesFlipped1", [](SavedFiles& f) { FlipBytes(f.save, 1); }},
  {"SaveBytesFlipped2", [](SavedFiles& f) { FlipBytes(f.save, 2); }},
  {"SaveBytesFlipped3", [](SavedFiles& f) { FlipBytes(f.save, 3); }},
  {"PreferenceBytesFlipped1", [](SavedFiles& f) { FlipBytes(f.preferences, 1); }},
  {"PreferenceBytesFlipped2", [](SavedFiles& f) { FlipBytes(f.preferences, 2); }},
  {"PreferenceBytesFlipped3", [](SavedFiles& f) { FlipBytes(f.preferences, 3); }},
  {"BothCutInHalf", [](SavedFiles& f) {
     // The texts now stop in the middle, with their outer braces left open.
     f.save.resize(f.save.size() / 2);
     f.preferences.resize(f.preferences.size() / 2);
   }},
  {"BothEmpty", [](SavedFiles& f) { f.save.clear(); f.preferences.clear(); }},
  {"UnknownFighter", [](SavedFiles& f) { SetValue(f.save, "selectedCharacter", "9999"); }},
  {"UnknownScheme", [](SavedFiles& f) { SetValue(f.save, "inputType", "12345"); }},
  {"HugeExperience", [](SavedFiles& f) {
     // The largest and the smallest 32-bit number, where adding or subtracting one more would
     // overflow.
     SetValue(f.save, "experience", "2147483647");
     SetValue(f.save, "vipExperience", "-2147483648");
   }},
  {"UnknownMission", [](SavedFiles& f) {
     SetValue(f.save, "missionType", "999");
     SetValue(f.save, "currentLevel", "100000");
   }},
  {"QuestSpotsOffTheList", [](SavedFiles& f) {
     // Positions past the end, a negative one, and a list of six.
     SetValue(f.save, "dailyQuestItemsIndexes", "[[999],[-1],[3,4,5,6,7,8]]");
     SetValue(f.save, "openedQuestChestIndexes", "[999,-3]");
   }},
  {"FarDates", [](SavedFiles& f) {
     // The escaped quotes belong to the value, so it remains a JSON string and the date itself is
     // what gets tested.
     SetValue(f.save, "dailyQuestUpdateTime", "\"9999-12-31T23:59:59+00:00\"");
     SetValue(f.save, "nextFreeChestTime", "\"0001-01-01T00:00:00+00:00\"");
     SetValue(f.preferences, "FreeChestTimeStamp", "\"9999-12-31 23:59:59\"");
     SetValue(f.preferences, "FreeChestCurrentTime", "\"-1e30\"");
   }},
  {"UnknownChest", [](SavedFiles& f) {
     // The chests are JSON inside a JSON string, hence the backslash before the quote. The new
     // digits go in front of the old ones, so a type of 2 would become 99992.
     Replace(f.preferences, "chestType\\\":", "chestType\\\":9999");
     Replace(f.preferences, "0001-01-01T00:00:00Z", "9999-12-31T00:00:00Z");
   }},
  {"HugeLevelsAndCounts", [](SavedFiles& f) {
     SetValue(f.preferences, "GoldAmount", "-2147483648");
     // SetValue fails on a key that is not there, so these keys are added instead.
     AddPreference(f.preferences, "GemAmount", "2147483647");
     AddPreference(f.preferences, "CurrentLevel", "100000");
     AddPreference(f.preferences, "CurrentExperience", "-7");
     AddPreference(f.preferences, "CurrentDay", "-5");
     AddPreference(f.preferences, "SaveDay", "99999999");
     AddPreference(f.preferences, "Upgrade_level_crimsonjack", "1000000");
     AddPreference(f.preferences, "Upgrade_cards_count_crimsonjack", "-40");
     AddPreference(f.preferences, "Upgrade_level_nobody", "3");
   }},
  {"WrongTypes", [](SavedFiles& f) {
     SetValue(f.save, "playerData", "[1,2,3]");
     SetValue(f.preferences, "GoldAmount", "\"lots\"");
     SetValue(f.preferences, "chestsInfoKey", "\"not a list\"");
   }},
};
// clang-format on

/// The files of a player who has played one match and has a chest waiting.
const SavedFiles& AfterOneMatch() {
  // Static, so the match is played on the first call and the cases that run in the same process
  // share its files.
  static const SavedFiles files = [] {
    TemporaryFolder folder;
    {
      DriverOptions options;
      options.game.dataFolder = folder.Path().string();
      TestGame game(options);
      PlayAShortMatch(game);
    }
    // Read after the inner block has ended the game, but while the temporary folder still exists.
    return SavedFiles{Files::Read(folder.Path() / "data2.json").value(),
                      Files::Read(folder.Path() / "preferences.json").value()};
  }();
  return files;
}

class DamagedFiles : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, StillLeadToTheMenuAndIntoAMatch) {
  // A copy, because the damage of one case must not reach the next.
  SavedFiles files = AfterOneMatch();
  GetParam().apply(files);
  // Stops if a helper did not find its key. Otherwise the case would pass with files that were
  // never damaged.
  ASSERT_FALSE(HasFailure());
  TemporaryFolder folder;
  Files::Write(folder.Path() / "data2.json", files.save);
  Files::Write(folder.Path() / "preferences.json", files.preferences);

  DriverOptions options;
  options.game.dataFolder = folder.Path().string();
  TestGame game(options);
  game.Until("MainMenuScreen");
  game.Wait(2);
  DropIn(game);
  game.Wait(3);
  EXPECT_TRUE(game.Has("BackpackHUDElement"));
}

INSTANTIATE_TEST_SUITE_P(Such, DamagedFiles, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdout
