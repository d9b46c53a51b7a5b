/*
 * Plays matches to the player's win or death and checks what they leave in the saved data and on
 * the result screen. Two further tests drive ExperienceController, a counter apart from the saved
 * experience, and a menu view that mixes the two. Gold and first places are read before the kills
 * and compared as differences, while experience is compared as a total, so it depends on the new
 * TestMatch of each row starting from none.
 */
#include <gtest/gtest.h>

#include "combat/backpack/backpack_coin.h"
#include "core/storage/custom_player_prefs.h"
#include "engine/system/storage/files.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "match/room/auto_characters_spawner.h"
#include "progression/menu_game.h"
#include "progression/player/character_experience_settings.h"
#include "progression/player/experience_controller.h"
#include "support/recording_plugin.h"
#include "support/test_match.h"

namespace holdout {
namespace {

// Both the mission list and its first place record must exist, as neither the optional nor the
// iterator from the search is checked before use.
int FirstPlaces() {
  const auto& values = *Saved().GetMissionsData().MissionValues();
  return std::ranges::find(values, MissionType::GetFirstPlaceAchievement,
                           &MissionValue::missionType)
      ->currentValue;
}

// With one frag the sum is 112 - 2 + 10 = 120. With twelve the frags would give 120 but stop at
// 100, so it is 112 - 2 + 100 = 210.
TEST(CharacterExperience, TheLastOneStandingBanksPlaceOneWithItsFragsAndCoins) {
  // 112 for taking part, less 2 for place 1, and 10 a frag up to 100.
  const struct { int frags, experience; } rows[] = {{1, 120}, {12, 210}};
  for (const auto& [frags, experience] : rows) {
    SCOPED_TRACE(fmt::format("{} frags", frags));
    TestMatch match;
    std::vector<Ref<Character>> rivals;
    for (int rival = 0; rival < frags; ++rival) {
      rivals.emplace_back(match.AddBot(match.player->Position() + Vec3(3, 0, rival)));
    }
    const int gold = Gold();
    const int wins = FirstPlaces();
    // The count takes in the player, and must stand before the first kill so that the last one
    // leaves a single character.
    TestMatch::Room().GetAutoCharactersSpawner()->SetCharactersCount(frags + 1);

    for (const Ref<Character>& rival : rivals) match.Kill(*rival, match.player.Get());
    match.RunFrames(2);

    EXPECT_EQ(Saved().GetPlayerData().Experience(), experience);
    EXPECT_EQ(FirstPlaces(), wins + 1);
    EXPECT_EQ(Gold(), gold);
    match.Until("ResultScreen", 10);
    EXPECT_TRUE(Shows(match, "YOU PLACED #1 EPIC WIN"));
  }
}

// The place is the count as it stands, 7 for 7 left, but at least 2: with 1 left the same
// reckoning would hand a fallen player the win.
TEST(CharacterExperience, AFallenPlayerTakesThePlaceOfThoseLeftAndTheCoinsCarriedHome) {
  // Those left count the player. The last rival may have fallen in the same moment.
  const struct { int left, coins, place; } rows[] = {{7, 13, 7}, {1, 0, 2}};
  for (const auto& [left, coins, place] : rows) {
    SCOPED_TRACE(fmt::format("one of {}", left));
    TestMatch match;
    TestMatch::Room().GetAutoCharactersSpawner()->SetCharactersCount(left);
    match.player->Info().GetBackpackCoin()->SetCoinsAmount(coins);
    const int gold = Gold();

    match.Kill(*match.player);
    match.Until("AfterDeathNotificationHUDElement");
    // The coins must have reached the gold by the time the death notice shows, before Continue is
    // clicked.
    EXPECT_EQ(Gold(), gold + coins);
    match.Click("Continue");
    match.Until("ResultScreen");
    EXPECT_TRUE(Shows(match, fmt::format("YOU PLACED #{}", place)));
    EXPECT_EQ(Chests().PlayerPlace(), place) << "the chest is chosen by it";
  }
}

TEST(PlayerData, ADamagedTotalCountsFromNothingAndStopsAtTheTop) {
  TestMatch match({.landed = false});
  const std::string path = match.DataFolderPath() + "/data2.json";
  // The text is written between Quit and Restart, so that the game before can't save over it and
  // the next start reads it.
  const auto startWith = [&](const std::string& text) {
    match.Quit();
    Files::Write(path, text);
    match.Restart();
    match.RunFrames(2);
  };
  startWith(R"({"playerData":{"experience":-5000,"vipExperience":-3}})");
  EXPECT_EQ(Saved().GetPlayerData().Experience(), 0);
  EXPECT_EQ(Saved().GetPlayerData().VipExperience(), 0);

  // This total is 7 short of the largest 32-bit int, so adding a match's experience in plain int
  // arithmetic would overflow. The sum has to stop at the highest total of the level table
  // instead.
  startWith(R"({"playerData":{"experience":2147483640}})");
  match.Enter();
  match.Kill(*match.player);
  match.Until("AfterDeathNotificationHUDElement");
  EXPECT_EQ(Saved().GetPlayerData().Experience(),
            UpgradeManager::Instance().GetCharacterExperienceSettings().MaxExperience());
}

// Ten points fill the level without passing it; the eleventh passes it and leaves 11 - 10 = 1 as
// the new count.
TEST(ExperienceController, PassesALevelOnlyBeyondTenAndKeepsItInThePreferences) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));
  ExperienceController& controller = ExperienceController::Instance();
  const int level = CustomPlayerPrefs::GetInt(ExperienceController::CURRENT_LEVEL_KEY, 1);

  controller.AddExperience(10);
  EXPECT_EQ(controller.CurrentExperience(), 10);
  EXPECT_TRUE(plugin.Take("lvl_up").empty());

  controller.AddExperience(1);
  EXPECT_EQ(controller.CurrentExperience(), 1);
  EXPECT_EQ(CustomPlayerPrefs::GetInt(ExperienceController::CURRENT_LEVEL_KEY), level + 1);
  EXPECT_EQ(CustomPlayerPrefs::GetInt(ExperienceController::CURRENT_EXPERIENCE_KEY), 1);
  EXPECT_EQ(plugin.Take("lvl_up").size(), 1);
}

TEST(ExperienceMainMenuUI, FollowsTheOlderCounterButShowsTheTablesLevel) {
  MenuGame game;
  Saved().GetPlayerData().SetExperience(10);  // The table's level 1.
  auto& view = game.Make<ExperienceMainMenuUI>(R"({
    "components": {
      "RectTransform": {},
      "ExperienceMainMenuUI": { "currentExperience": "Now", "maxExperience": "Most", "currentLevel": "Level", "sliderLevel": "Bar" }
    },
    "children": {
      "Now": { "components": { "RectTransform": {}, "Label": {} } },
      "Most": { "components": { "RectTransform": {}, "Label": {} } },
      "Level": { "components": { "RectTransform": {}, "Label": {} } },
      "Bar": { "components": { "RectTransform": {}, "Slider": {} } }
    }
  })");
  // Joins level, count, most and bar into one string, such as "1 10 10 1.0", so that one
  // comparison covers the whole view.
  const auto shown = [&view] {
    std::string texts;
    for (const std::string_view part : {"Level", "Now", "Most"}) {
      texts += view.Object().Find(part)->GetComponent<Label>()->Text() + " ";
    }
    return texts +
           fmt::format("{:.1f}", view.Object().Find("Bar")->GetComponent<Slider>()->Value());
  };
  EXPECT_EQ(shown(), "1 0 10 0.0");

  ExperienceController& counter = ExperienceController::Instance();
  counter.AddExperience(10);
  EXPECT_EQ(shown(), "1 10 10 1.0");

  // The count starts over at 1 and the bar at 1 / 10 = 0.1, while the level shown still comes from
  // the saved experience of 10, which this counter leaves alone.
  counter.AddExperience(1);
  EXPECT_EQ(shown(), "1 1 10 0.1") << "the counter passed a level, the table did not";
}

}  // namespace
}  // namespace holdout
