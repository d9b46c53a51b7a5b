#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/health/character_health.h"
#include "engine/ui/label.h"
#include "gui/result/scatter_effect.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"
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

/// A new player's first day, all by clicks, with a restart between the steps. Only the clock is
/// moved on; every chest, card and coin is earned in play.
class FirstDay : public testing::Test {
 protected:
  void Restart(double hoursLater = 0) {
    const auto before = Belongings();
    ComeBackAfter(game, hoursLater);
    EXPECT_EQ(Belongings(), before);
  }

  /// From the menu's play button to the middle of the island, by the village, where the bots land
  /// too. There the player stands and waits to be shot.
  Character& DropIntoTheVillage() {
    DropIn(game);
    return *Ref(TestMatch::Room().Player().GetCharacter());
  }

  void LoseMatch() {
    const int experience = Saved().GetPlayerData().Experience();
    const std::size_t chests = Chests().CurrentChests().size();
    game.Until("AfterDeathNotificationHUDElement", 600);
    game.Wait(1);
    game.Click("CONTINUE");
    game.Until("ResultScreen");
    game.Until("ScatterEffect");
    EXPECT_TRUE(game.WaitUntil([] { return Scenes::FindAll<ScatterEffect>().empty(); }, 5))
        << "the rewards fly to their counters and are gone";
    EXPECT_EQ(Chests().CurrentChests().size(), chests + 1) << "the chest is in its slot already";
    game.Click("CLAIM");
    game.Until("MainMenuScreen");
    EXPECT_GT(Saved().GetPlayerData().Experience(), experience);
  }

  /// A whole match as that fighter, who has that much health at the start.
  void PlayAs(CharacterType type, float health) {
    Character& fighter = DropIntoTheVillage();
    EXPECT_EQ(fighter.Type(), type);
    EXPECT_EQ(fighter.GetCharacterHealth().CurrentHealth(), health);
    LoseMatch();
    Restart();
  }

  void Choose(std::string_view fighter) {
    game.Click("Collection");
    ClickOnCard(fighter, "Choose");
    Restart();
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

  TestGame game;
};

TEST_F(FirstDay, FromTheFirstMatchToNewQuests) {
  PlayAs(CharacterType::Crimsonjack, 100);

  // The first chest takes fifteen seconds, and pays for a second fighter.
  ClickSlot(game, 0);
  game.Click("START");
  Restart(0.01);
  const int goldFromTheMatch = Gold();
  ClickSlot(game, 0);
  EXPECT_EQ(TapThroughChest(game), 3);
  EXPECT_EQ(UpgradeManager::Instance().GetCardsCount(CardOf(CharacterType::Grinvale)), 8);
  EXPECT_GE(Gold(), goldFromTheMatch + 100) << "enough to unlock him";
  EXPECT_GT(Gems(), 0);
  Restart();

  const int goldBeforeUnlock = Gold();
  game.Click("Collection");
  ClickOnCard("Grinvale", "Unlock");
  EXPECT_EQ(Gold(), goldBeforeUnlock - 100);
  Restart();
  Choose("Grinvale");
  PlayAs(CharacterType::Grinvale, 100);

  // The second pays for the first fighter's upgrade.
  ClickSlot(game, 0);
  game.Click("START");
  Restart(0.06);
  ClickSlot(game, 0);
  EXPECT_EQ(TapThroughChest(game), 3);
  EXPECT_EQ(UpgradeManager::Instance().GetCardsCount(CardOf(CharacterType::Crimsonjack)), 8);
  Restart();

  const int goldBeforeUpgrade = Gold();
  game.Click("Collection");
  ClickOnCard("Crimsonjack", "Upgrade");
  game.Click("Buy");
  EXPECT_EQ(Gold(), goldBeforeUpgrade - 50);
  EXPECT_EQ(UpgradeManager::Instance().GetUpgradeLevel(CardOf(CharacterType::Crimsonjack)), 2);
  Restart();
  Choose("Crimsonjack");
  PlayAs(CharacterType::Crimsonjack, 105);

  // The third takes three hours: half an hour goes for a video, and the rest for gems.
  ClickSlot(game, 0);
  game.Click("START");
  Restart();
  const auto hoursLeft = [] { return Chests().CurrentChests().at(0)->TimeToUnpack().TotalHours(); };
  const double beforeVideo = hoursLeft();
  ClickSlot(game, 0);
  game.Click("-30 MIN");
  ASSERT_TRUE(game.WaitUntil([&] { return !game.Has("ChestUpgradePopup"); }));
  EXPECT_NEAR(hoursLeft(), beforeVideo - 0.5, 0.05);
  Restart();
  EXPECT_NEAR(hoursLeft(), beforeVideo - 0.5, 0.05);
  const int gems = Gems();
  ClickSlot(game, 0);
  std::string price;
  for (const Driver::Widget& widget : game.Widgets()) {
    if (widget.path.ends_with("OpenNow/Price/Label")) price = widget.text;
  }
  ASSERT_FALSE(price.empty());
  EXPECT_EQ(std::stoi(price), static_cast<int>(18 * hoursLeft() / 3)) << "the rest of 18 gems";
  game.Click("OpenNow");
  EXPECT_EQ(Gems(), gems - std::stoi(price));
  Restart();
  OpenChest("ChestSlots/Slot/Open");
  Restart();

  const int gold = Gold();
  game.Click("Content/Gift");
  game.Click("CLAIM");
  EXPECT_EQ(Gold(), gold + 100);
  game.Click("CLAIM");  // The upgrade made a quest.
  EXPECT_EQ(Gold(), gold + 100 + 50);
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

TEST_F(FirstDay, WatchingTheMatchToItsEndDoesNotWinTheWinnersChest) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "a whole match is watched under the sanitizers already, and takes minutes";
#endif
  // The first chests are the same for everyone.
  for (int match = 0; match < 3; ++match) {
    DropIntoTheVillage();
    LoseMatch();
  }
  DropIntoTheVillage();
  game.Until("AfterDeathNotificationHUDElement", 600);
  std::string place;
  for (const Driver::Widget& widget : game.Widgets()) {
    if (widget.path.ends_with("Place/Number")) place = widget.text;
  }
  ASSERT_GE(std::stoi(place), 36) << "a wooden chest's place";

  game.Until("ResultScreen", 900);
  const LocalRoom* room = GameManager::Instance().Room();
  EXPECT_LE(room != nullptr ? room->CharactersCount() : 0, 1) << "the match is over";
  EXPECT_TRUE(Shows(game, "YOU PLACED #" + place));
  ASSERT_EQ(Chests().CurrentChests().size(), 4u);
  EXPECT_EQ(Chests().CurrentChests().back()->GetChestInfo().chestType, ChestType::Wood);
}

}  // namespace
}  // namespace holdout
