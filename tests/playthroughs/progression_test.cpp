#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/health/character_health.h"
#include "engine/ui/label.h"
#include "progression/collection/collection_item.h"
#include "progression/menu_game.h"
#include "support/test_match.h"

namespace holdout {
namespace {

/// What the player owns.
auto Belongings() {
  std::vector<int> counts = {Gold(), Gems(), Saved().GetPlayerData().Experience(),
                             Missions().DailyPoints(),
                             static_cast<int>(Chests().CurrentChests().size())};
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  for (const auto& card : upgrades.UpgradeIdentifiers()) {
    counts.push_back(upgrades.GetCardsCount(*card));
    counts.push_back(upgrades.GetUpgradeLevel(*card));
  }
  return counts;
}

/// A new player's first day, with a restart between the steps.
class FirstDay : public testing::Test {
 protected:
  void Restart(double hoursLater = 0) {
    const auto before = Belongings();
    ComeBackAfter(game, hoursLater);
    EXPECT_EQ(Belongings(), before);
  }

  void LoseMatch() {
    game.Kill(*game.player);
    game.Until("AfterDeathNotificationHUDElement");
    game.Wait(1);
    game.Click("CONTINUE");
    game.Until("ResultScreen");
    game.Until("ScatterEffect");
    game.Wait(1);
    game.Click("CLAIM");
  }

  void ClickOnCard(std::string_view fighter, std::string_view button) {
    for (CollectionItem* card : Scenes::FindAll<CollectionItem>()) {
      const auto labels = card->GetComponentsInChildren<Label>();
      if (std::ranges::count(labels, fighter, &Label::Text) == 0) continue;
      SceneObject& target = *card->Object().FindDescendant(button);
      if (!target.IsActive()) ClickOn(game, card->Object());
      game.Wait(0.4f);
      return ClickOn(game, target);
    }
    FAIL() << "no card of " << fighter;
  }

  /// The widget opens a chest, which pays.
  void OpenChest(std::string_view widget) {
    const int gold = Gold();
    game.Click(widget);
    EXPECT_GE(TapThroughChest(game), 2) << widget;
    EXPECT_GT(Gold(), gold) << widget;
  }

  TestMatch game{{.landed = false}};
};

TEST_F(FirstDay, FromTheFirstMatchToNewQuests) {
  LoseMatch();
  EXPECT_EQ(Saved().GetPlayerData().Experience(), 12) << "for place 50";
  Restart();
  ClickSlot(game, 0);
  game.Click("START");
  Restart(0.01);
  ClickSlot(game, 0);
  EXPECT_EQ(TapThroughChest(game), 3);
  EXPECT_EQ(UpgradeManager::Instance().GetCardsCount(CardOf(CharacterType::Grinvale)), 8);
  Restart();

  // A chest of two hours: half an hour goes for a video, and the rest for eight gems.
  Saved().GetStatisticsData().CreatedChestsCount = 3;
  Chests().CreateChest(ChestType::Blue, 0);
  ClickSlot(game, 0);
  game.Click("START");
  Restart();
  ClickSlot(game, 0);
  game.Click("-30 MIN");
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Has("ChestUpgradePopup"); }));
  Restart();
  const int gems = Gems();
  ClickSlot(game, 0);
  game.Click("OpenNow");
  EXPECT_EQ(Gems(), gems - 8);
  Restart();
  OpenChest("ChestSlots/Slot/Open");
  Restart();

  const int gold = Gold();
  game.Click("Content/Gift");
  game.Click("CLAIM");
  game.Click("CLAIM");  // Two chests make a quest.
  EXPECT_EQ(Gold(), gold + 100 + 40);
  Restart();

  UpgradeManager::Instance().AddUpgradeIdentifierCardsCount(CardOf(CharacterType::Grinvale), 6);
  game.Click("Collection");
  ClickOnCard("Grinvale", "Unlock");
  ClickOnCard("Grinvale", "Upgrade");
  game.Click("Buy");
  Restart();
  game.Click("Collection");
  ClickOnCard("Grinvale", "Choose");
  Restart();
  game.Enter({.landed = false});
  EXPECT_EQ(game.player->Type(), CharacterType::Grinvale);
  EXPECT_EQ(game.player->GetCharacterHealth().CurrentHealth(), 105);
  LoseMatch();
  Restart();

  // The main quest heads the panel, and pays a chest.
  ClickOn(game, *Scenes::Find("Quests")->FindDescendant("Rows")->Child(0).Find("Claim"));
  EXPECT_GE(TapThroughChest(game), 3);
  game.Click("AllQuests");
  OpenChest("FirstChest");
  Restart(6);
  OpenChest("FreeChest");
  game.Click("Vip");
  OpenChest("Stand1");
  Restart();

  EXPECT_FALSE(Missions().IsMissionAvaliable(MissionType::OpenChestsDaily));
  ComeBackAfter(game, 18);
  EXPECT_TRUE(Shows(game, "OPEN CHESTS 0/2"));
  EXPECT_TRUE(game.Has("Gift"));
}

}  // namespace
}  // namespace holdout
