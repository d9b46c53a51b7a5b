#include <fmt/format.h>

#include "engine/system/storage/files.h"
#include "engine/system/storage/preferences.h"
#include "engine/system/storage/saved_files.h"
#include "support/test_game.h"

namespace holdout {
namespace {

void Store(Driver& game, int value) {
  Preferences::SetString("FreeChestTimeStamp", "2026-06-15 12:00:00Z");
  Preferences::SetInt("GAMES_COUNT_KEY", value);
  Preferences::SetInt("GemAmount", value);
  Preferences::SetInt("GoldAmount", value);
  Preferences::SetInt("Upgrade_cards_count_cock", value);
  Preferences::SetInt("Upgrade_level_retired", value);
  Preferences::SetInt("consent_popup_show", value);
  game.RunFrames();
}

TEST(PreferenceWords, ADamagedStoreNamesWhatItLostAsThePlayerKnowsIt) {
  TestGame game(EmptyScene());
  const std::string path = game.DataFolderPath() + "/preferences.json";
  Store(game, 1);
  // A last good copy one step behind, as an older version kept it at the start of each run.
  const std::string older = Files::Read(path).value();
  game.Restart();
  Store(game, 2);
  game.Quit();
  Files::Write(path + ".last-good", older);
  std::string text = Files::Read(path).value();
  text.resize(text.find("\"GemAmount\""));
  Files::Write(path, text);

  game.Restart();

  EXPECT_EQ(Preferences::GetInt("GAMES_COUNT_KEY"), 2) << "read before the cut";
  EXPECT_EQ(Preferences::GetInt("GoldAmount"), 1) << "from the last good copy";
  const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
  ASSERT_TRUE(notice);
  // A card that the game no longer has is still some fighter's; a consent answer is nothing the
  // player keeps, and only counted.
  EXPECT_EQ(notice->detail,
            "your gems, your gold, Rooster's cards, a fighter's level, 1 other stored value");
}

TEST(PreferenceWords, WithoutACopyAValueOfAnotherKindThanTheGameKeepsIsToldAsLost) {
  struct Row {
    const char* key;
    const char* stored;  ///< As JSON.
    bool isKept;         ///< A number is dropped; a list stays for its owner to take what it can.
    const char* lost;
  };
  const Row rows[] = {
      {"GoldAmount", R"("lots")", false, "your gold"},
      {"GemAmount", R"("lots")", false, "your gems"},
      {"chestsInfoKey", R"("[{oops")", true, "your chests"},
      {"FreeChestCurrentCount", R"("lots")", false, "the free chest"},
      {"CurrentDay", R"("lots")", false, "the daily gift"},
      {"CurrentLevel", R"("lots")", false, "your level"},
      {"CurrentExperience", R"("lots")", false, "your level"},
      {"Upgrade_level_crimsonjack", R"("lots")", false, "Crimsonjack's level"},
      {"Upgrade_cards_count_cock", R"("lots")", false, "Rooster's cards"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    TestGame game(EmptyScene());
    game.Quit();
    // As a version that kept no copies left it.
    Files::Write(game.DataFolderPath() + "/preferences.json",
                 fmt::format(R"({{"{}": {}, "Nickname": "Kept"}})", row.key, row.stored));

    game.Restart();

    EXPECT_EQ(Preferences::HasKey(row.key), row.isKept);
    EXPECT_EQ(Preferences::GetString("Nickname"), "Kept");
    const std::optional<SavedFiles::Notice> notice = SavedFiles::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->detail, row.lost);
  }
}

}  // namespace
}  // namespace holdout
