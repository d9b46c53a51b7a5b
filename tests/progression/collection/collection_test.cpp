/*
 * Drives the collection and selection screens through simulated clicks, and checks the icon table
 * and the chest item more directly. The menu tests put cards and gold straight into the managers,
 * click objects by name or caption, then read the outcome from the managers or from which objects
 * are present. A game object is constructed first in each test, before a singleton or content is
 * used. Steps within a test build on each other, because gold, cards, levels and the open card
 * carry over from one click to the next.
 */
#include "engine/content/enum_info.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/player_panel_screen.h"
#include "progression/collection/collection_icons.h"
#include "progression/collection/item_chest.h"
#include "progression/collection/item_collection.h"
#include "progression/collection/player_selection_screen.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/currency_controller.h"
#include "progression/upgrades/upgrade_manager.h"
#include "support/menu_game.h"

namespace holdout {
namespace {

UpgradeManager& Upgrades() { return UpgradeManager::Instance(); }
// The lookup result is dereferenced unchecked, so the type must have an upgrade identifier.
const UpgradeIdentifier& Fighter(CharacterType type) {
  return *Upgrades().GetUpgradeIdentifierByType(type);
}

void SetGold(int amount) {
  // AddGold takes a difference, so the target is turned into one. With 300 gold in hand,
  // SetGold(0) adds -300.
  CurrencyController::Instance().AddGold(amount - Upgrades().GetGoldCount());
}

TEST(CollectionIcons, ShowTheFightersOwnPortraitOnceUnlocked) {
  MenuGame game;
  using Name = CollectionIcons::CharacterCardName;
  const auto icons = Content::Load<CollectionIcons>("collection/icons");
  const auto lock = Content::Load<Sprite>("ui/icons/lock");
  // Card names and character types are separate enums, so each pair is spelled out. An icon stored
  // under the wrong name then fails for that name, which the message prints.
  for (const auto& [name, type] : {std::pair{Name::Nightblade, CharacterType::Nightblade},
                                   {Name::Crimsonjack, CharacterType::Crimsonjack},
                                   {Name::Puffcap, CharacterType::Puffcap},
                                   {Name::Frostbelle, CharacterType::Frostbelle},
                                   {Name::Grinvale, CharacterType::Grinvale}}) {
    EXPECT_EQ(icons->GetSpriteByType(name, false), Fighter(type).unlockedIcon) << EnumName(name);
    // With true as the second argument, these fighters share one lock sprite in place of their
    // portraits.
    EXPECT_EQ(icons->GetSpriteByType(name, true), lock) << EnumName(name);
  }
}

TEST(ItemChest, LightsUpAndShowsItsCardsTheirProgressAndTheLevel) {
  TestGame game(EmptyScene());
  // The starting states are the opposite of what the calls must produce: the flag is inactive, the
  // light's image disabled and the mask active, so HighLight has to change all three. Level and
  // Full start inactive for the same reason.
  auto& item = game.Make<ItemChest>(R"({
    "components": {
      "RectTransform": {},
      "ItemChest": {
        "flagIcon": "Flag", "lightBackground": "Light:Image", "backBackground": "Back", "disabledMask": "Mask",
        "itemType": "defaultItem", "amountValue": "Amount", "cardsAmountValue": "Cards",
        "defaultProgressRoot": "Bar", "maxProgressRoot": "Full", "currentLevelRoot": "Level",
        "progressTexts": ["Bar/Value"], "currentLevelTexts": ["Level/Value"]
      }
    },
    "children": {
      "Flag": { "active": false, "components": { "RectTransform": {} } },
      "Light": { "components": { "RectTransform": {}, "Image": { "enabled": false } } },
      "Back": { "components": { "RectTransform": {}, "Image": {} } },
      "Mask": { "components": { "RectTransform": {} } },
      "Amount": { "components": { "RectTransform": {}, "Label": {} } },
      "Cards": { "components": { "RectTransform": {}, "Label": {} } },
      "Bar": { "components": { "RectTransform": {} }, "children": { "Value": { "components": { "RectTransform": {}, "Label": {} } } } },
      "Full": { "active": false, "components": { "RectTransform": {} } },
      "Level": { "active": false, "components": { "RectTransform": {} }, "children": { "Value": { "components": { "RectTransform": {}, "Label": {} } } } }
    }
  })");
  const SceneObject& root = item.Object();
  const auto text = [&root](std::string_view path) {
    return Ref(root.Find(path))->GetComponent<Label>()->Text();
  };

  item.HighLight();
  EXPECT_TRUE(root.Find("Flag")->IsActiveSelf());
  EXPECT_TRUE(root.Find("Light")->GetComponent<Image>()->IsEnabled());
  EXPECT_FALSE(root.Find("Mask")->IsActiveSelf());

  // The two amounts go to different labels, and the card count alone gets an "x" in front.
  item.SetCardsAmount(7);
  item.SetCurrency(250);
  EXPECT_EQ(std::tuple(item.CardsAmount(), text("Cards"), text("Amount")),
            std::tuple(7, "x7", "250"));

  item.SetProgress(3, 6);
  EXPECT_EQ(text("Bar/Value"), "3/6");
  item.SetLevel(4);
  EXPECT_TRUE(root.Find("Level")->IsActiveSelf());
  EXPECT_EQ(text("Level/Value"), "4");
  // Reaching the required number swaps the bar for the Full object. At 3 of 6 the bar still
  // carried the text.
  item.SetProgress(6, 6);
  EXPECT_TRUE(root.Find("Full")->IsActiveSelf());
  EXPECT_FALSE(root.Find("Bar")->IsActiveSelf());
}

TEST(Collection, AFoundFighterIsUnlockedForGoldAndThenChosen) {
  MenuGame game;
  const UpgradeIdentifier& shark = Fighter(CharacterType::Shark);
  const auto& badge = GUINotificationSystem::Instance().GetGUINotificationObject(
      GUINotificationIDs::MAIN_COLLECTION);
  // One card makes the fighter found but not unlocked, and the gold is one short of the price. The
  // badge counts the fighter all the same, so it does not wait for the gold.
  Upgrades().AddUpgradeIdentifierCardsCount(shark, 1);
  SetGold(shark.GetLevelCostCold(0) - 1);
  EXPECT_EQ(badge.Count(), 1);

  game.Click("Content/Collection");
  game.Click(shark.cardName);
  EXPECT_EQ(badge.Count(), 0);
  // One gold short, the click must not unlock anything. The OK button has to be clicked away
  // before the menu can be used again, and the level stays at 0.
  game.Click("Unlock");
  game.Click("OK");
  EXPECT_EQ(Upgrades().GetUpgradeLevel(shark), 0);

  // Exactly the price is enough, which together with the failed try above pins the limit from both
  // sides.
  SetGold(shark.GetLevelCostCold(0));
  game.Click("Unlock");
  EXPECT_EQ(Upgrades().GetUpgradeLevel(shark), 1);
  game.Click(shark.cardName);
  game.Click("Choose");
  EXPECT_EQ(game.Find<PlayerPanelScreen>().CurrentCharacter(), CharacterType::Shark);

  // The choice is read from the save data after a restart, so it must have been stored and not
  // just shown on the panel.
  game.Restart();
  EXPECT_EQ(SaveManager::Instance().GetData().GetPlayerData().SelectedCharacter(),
            CharacterType::Shark);
}

TEST(Collection, AnUnfoundCardOnlyCollapsesTheOpenOne) {
  MenuGame game;
  game.Click("Content/Collection");
  // No cards or gold are given here: this fighter can be chosen from the start.
  game.Click(Fighter(CharacterType::Crimsonjack).cardName);
  EXPECT_TRUE(game.Has("Choose"));

  // This fighter has no cards yet, so its click closes the open card without opening its own.
  // Neither button may be left behind.
  game.Click(Fighter(CharacterType::Shark).cardName);
  EXPECT_FALSE(game.Has("Choose"));
  EXPECT_FALSE(game.Has("Unlock"));

  game.Click("TopBar/Back");
  EXPECT_TRUE(game.Has("MainMenuScreen"));
}

TEST(Collection, TheUpgradePopupSellsOneLevelWhenCardsAndGoldSuffice) {
  MenuGame game({.configure = [](ApplicationConfig& config) { config.debugLog = false; }});
  const UpgradeIdentifier& captain = Fighter(CharacterType::Crimsonjack);
  game.Click("Content/Collection");
  game.Click(captain.cardName);
  // Opens the popup, joins the names of the buttons found and closes it again, so each call starts
  // from the same state. Joining them also catches two at once: "NoGoldNoCards" would match none
  // of the expected strings.
  const auto offers = [&game] {
    game.Click("Body/Upgrade");
    std::string buttons;
    for (const char* button : {"Buy", "NoGold", "NoCards"})
      buttons += game.Has(button) ? button : "";
    game.Click("Frame/Close");
    return buttons;
  };

  // With both gold and cards lacking, none of the three buttons is present.
  SetGold(0);
  EXPECT_EQ(offers(), "");
  // The cost index is the level already held: index 1 is the price of going from level 1 to 2, as
  // index 0 was the price of unlocking.
  SetGold(captain.GetLevelCostCold(1));
  EXPECT_EQ(offers(), "NoCards");
  Upgrades().AddUpgradeIdentifierCardsCount(captain, captain.GetLevelCostCards(1));
  SetGold(0);
  EXPECT_EQ(offers(), "NoGold");

  SetGold(1'000'000);
  game.Click("Body/Upgrade");
  game.Click("Buy");
  EXPECT_EQ(Upgrades().GetUpgradeLevel(captain), 2);
  EXPECT_TRUE(game.Has("TopBarScreen"));

  // The remaining levels are bought from the manager without the popup. The assertion also ends
  // the loop: after a refusal the level would stay put and the condition would hold forever.
  while (Upgrades().GetUpgradeLevel(captain) < captain.MaxLevel()) {
    ASSERT_TRUE(Upgrades().TryToIncreaseUpgradeLevel(captain));
  }
  // At the maximum level there is nothing left to sell, so the click must not open the popup.
  game.Click("Body/Upgrade");
  EXPECT_FALSE(game.Has("PlayerCollectionUpgradePopup"));
  // Without --debug the log keeps to what a player may need to read.
  EXPECT_FALSE(game.HasLogged("ON BUTTON CLICK"));
}

TEST(Selection, ACellStretchesOverItsPartnerAndTheModelGoesBackToTheMenu) {
  MenuGame game;
  const UpgradeIdentifier& captain = Fighter(CharacterType::Crimsonjack);
  Upgrades().AddUpgradeIdentifierCardsCount(captain, captain.GetLevelCostCards(1) + 1);
  SetGold(1'000'000);
  GUIManager::Instance().HideScreenByType(ScreenType::MainMenu);
  GUIManager::Instance().ShowScreenByType(ScreenType::PlayerSelection);
  // The frames let the new screen build its cells before they are collected below.
  game.RunFrames();
  const std::vector<ItemCollection*> cells = Scenes::FindAll<ItemCollection>();
  // Measures the Window inside the cell. A missing cell makes at() throw instead of reading past
  // the end.
  const auto height = [&cells](int index) {
    return RectTransform::Of(*cells.at(index)->Object().Find("Window")).Height();
  };

  // The clicked cell grows to 630 while its partner shrinks to 170. Both rest at 410, as the next
  // click shows.
  game.Click(game.PlaceOf("NotFound/Cell/Window/Card").Center());
  EXPECT_EQ(height(1), 630);
  EXPECT_EQ(height(2), 170);
  EXPECT_TRUE(game.Has("Info"));

  // The leading slash tells Found from NotFound, which ends in the same letters. Opening a cell in
  // this list must also collapse the one opened in the other.
  game.Click(game.PlaceOf("/Found/Cell/Window/Card").Center());
  EXPECT_EQ(height(1), 410);
  EXPECT_EQ(height(2), 410);
  game.Click("Buttons/Upgrade");
  game.Click("Buy");
  EXPECT_EQ(Upgrades().GetUpgradeLevel(captain), 2);
  // The pointer was taken before the purchase, so the cells have to outlive it, and the selection
  // has to stay on the same one.
  EXPECT_TRUE(cells.front()->Flags().selected);

  game.Click("TopBar/Back");
  // The character model is shared between screens: leaving the selection must hang it under the
  // player panel again.
  EXPECT_NE(game.Find<GUICharacter>().GetComponentInParent<PlayerPanelScreen>(), nullptr);
}

TEST(Selection, OnlyTheLastTabClickedLooksPressed) {
  MenuGame game;
  GUIManager::Instance().HideScreenByType(ScreenType::MainMenu);
  GUIManager::Instance().ShowScreenByType(ScreenType::PlayerSelection);
  game.RunFrames();
  // Gives one sign per tab, Found first, with '+' for the blue sprite. "+-" therefore means that
  // Found alone looks pressed.
  const auto pressed = [&game] {
    std::string looks;
    for (const std::string_view tab : {"FoundTab", "NotFoundTab"}) {
      const Image& image =
          *game.Find<PlayerSelectionScreen>().Object().FindDescendant(tab)->GetComponent<Image>();
      looks += image.GetSprite() == Content::Load<Sprite>("ui/button_blue") ? '+' : '-';
    }
    return looks;
  };
  // Found is pressed as soon as the screen opens, before a tab is clicked.
  EXPECT_EQ(pressed(), "+-");

  game.Click("TO FIND");
  EXPECT_EQ(pressed(), "-+");
  game.Click("FOUND");
  EXPECT_EQ(pressed(), "+-");
}

}  // namespace

}  // namespace holdout
