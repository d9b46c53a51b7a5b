/*
 * Checks how VIP experience turns into chests and how these move between locked, ready and opened.
 * The level table and a single chest are tried on data written in the test, the rest in a menu
 * game whose clock is moved on by hours. States reads the chests from the VIP screen, which must
 * be open by then, while ChestsAvailable asks the settings, so both can be compared after the same
 * step.
 */
#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "progression/menu_game.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/vip/vip_experience_settings.h"
#include "progression/vip/vip_screen.h"
#include "progression/vip/vip_widgets.h"

namespace holdout {
namespace {

/// A letter for each chest: locked, ready, opened, or "-" for one of a higher level.
std::string States(TestGame& game) {
  game.RunFrames(2);
  std::string letters;
  for (const DailyChest* chest : game.Find<VipScreen>().GetComponentsInChildren<DailyChest>()) {
    // The state's number is the index into the letters, so their order must match that of the
    // enumeration.
    letters += "LRO-"[static_cast<int>(chest->State())];
  }
  return letters;
}

// Gives the zero-based positions of the chests that can be opened now, so {1} means the second
// stand.
std::vector<int> ChestsAvailable() {
  return UpgradeManager::Instance().GetVipExperienceSettings().CurrentChestsAvailable();
}

TEST(VipLevels, AlreadyGiveTheChestsOfTheNextLevelBetweenTwo) {
  TestGame game(EmptyScene());
  const auto table = FromData<VipExperienceSettings>(DataNode::Parse(R"({"levels": [
      {"ExperienceRequired": 0, "MaxChestToOpen": 1}, {"ExperienceRequired": 100, "MaxChestToOpen": 2},
      {"ExperienceRequired": 300, "MaxChestToOpen": 3}]})"));
  // Requirements here are totals from zero, unlike those of the player levels. At exactly 100 the
  // row's own 2 chests count, but at 150 the level is still 1 and the 3 chests of the next row
  // already apply. At the end of the table the next requirement stays 300.
  const struct {
    int experience, level, chests, next;
  } rows[] = {{0, 0, 1, 100}, {100, 1, 2, 300}, {150, 1, 3, 300}, {300, 2, 3, 300}};

  for (const auto& row : rows) {
    const CharacterLevelInfo info = table.LevelInfoAt(row.experience);
    EXPECT_EQ(std::tuple(info.Level, info.MaxChestToOpen, info.ExperienceTotal),
              std::tuple(row.level, row.chests, row.next));
  }
}

TEST(VipChests, EachStandNamesTheLevelFromWhichItsChestIsGiven) {
  MenuGame game;
  game.Click("Vip");
  const std::vector<CharacterVipLevel>& levels =
      UpgradeManager::Instance().GetVipExperienceSettings().Levels();
  const std::vector<VipTierTab*> tabs =
      game.Find<VipScreen>().GetComponentsInChildren<VipTierTab>();
  ASSERT_EQ(tabs.size(), 5u);
  for (std::size_t stand = 0; stand < tabs.size(); ++stand) {
    // Stands count from 0, so a level gives a stand its chest once its maximum is greater than the
    // index: the second stand, index 1, needs a maximum of at least 2.
    const auto first = std::ranges::find_if(levels, [&](const CharacterVipLevel& level) {
      return level.MaxChestToOpen > static_cast<int>(stand);
    });
    ASSERT_NE(first, levels.end()) << "stand " << stand + 1;
    const int level = static_cast<int>(first - levels.begin());
    EXPECT_EQ(tabs[stand]->Level(), level) << "stand " << stand + 1;
    const std::string tier = level == 0 ? "FREE" : fmt::format("VIP {}", level);
    EXPECT_EQ(tabs[stand]->Object().Find("Tier")->GetComponent<Label>()->Text(), tier);
  }
}

TEST(VipChests, InWordsAnOpenedChestIsNeverCalledLocked) {
  TestGame game(EmptyScene());
  auto& chest = game.Make<VipChest>(R"({
    "components": { "RectTransform": {}, "Button": {}, "VipChest": { "label": "Words", "button": ".", "locked": true } },
    "children": { "Words": { "components": { "RectTransform": {}, "Label": {} } } }
  })");
  const Label& words = *chest.Object().Find("Words")->GetComponent<Label>();
  game.RunFrames();
  EXPECT_EQ(words.Text(), "Locked\nChest");
  // The chest is still locked here, so this shows that opened wins over locked in the label.
  chest.SetOpened(true);
  EXPECT_EQ(words.Text(), "Opened\nChest");
  chest.SetLocked(false);
  chest.SetOpened(false);
  EXPECT_EQ(words.Text(), "Closed\nChest");

  int clicks = 0;
  chest.OnClick().Subscribe([&clicks] { ++clicks; });
  chest.Object().GetComponent<Button>()->Click();
  EXPECT_EQ(clicks, 1);
}

TEST(VipChests, OpenAnHourApartAndComeBackADayAfterTheFirst) {
  MenuGame game;
  game.Click("Vip");
  game.Click("Stand1");
  EXPECT_EQ(States(game), "LL---");
  EXPECT_TRUE(ChestsAvailable().empty());
  game.SkipHours(6);
  EXPECT_EQ(States(game), "RR---");
  EXPECT_EQ(ChestsAvailable(), std::vector({0, 1}));

  game.Click("Stand1");
  EXPECT_GE(TapThroughChest(game), 3);
  EXPECT_EQ(States(game), "OL---");
  // 57 of the 60 minutes pass. The text is matched only up to the tens of seconds, which leaves
  // room for a few seconds used up by frames.
  game.SkipHours(0.95);
  EXPECT_EQ(States(game), "OL---");
  EXPECT_TRUE(std::ranges::any_of(game.Widgets(), [](const Driver::Widget& widget) {
    return widget.text.starts_with("NEXT CHEST:  00:02:5");
  }));
  game.SkipHours(0.05);
  EXPECT_EQ(States(game), "OR---");
  EXPECT_EQ(ChestsAvailable(), std::vector({1}));
  game.Click("Stand2");
  TapThroughChest(game);

  // With the hour already skipped this makes 23.9 hours since the first chest was opened. The last
  // 0.1 completes the day and readies both, though the second was opened an hour later.
  ComeBackAfter(game, 22.9);
  game.Click("Vip");
  EXPECT_EQ(States(game), "OO---");
  game.SkipHours(0.1);
  EXPECT_EQ(States(game), "RR---");
}

TEST(VipChests, AreAllReadyAtANewLevel) {
  MenuGame game;
  game.Click("Vip");
  Saved().GetPlayerData().SetVipExperience(90);
  EXPECT_EQ(States(game), "LL---");

  // The key lifts the experience from 90 to the 100 that level 1 needs. No hours are skipped, so
  // it is the new level that ends the wait of the first two chests and adds the third.
  game.SetKey(Key::U, true);
  EXPECT_TRUE(Shows(game, "VIP 1") && Shows(game, "100/300"));
  EXPECT_EQ(States(game), "RRR--");
}

}  // namespace
}  // namespace holdout
