/*
 * Plays the end of a match against the game's own screens: a result is put on show, its buttons
 * are clicked by their captions, and the checks read the widgets, the match count, the held chests
 * and what the recording plugin took down. Singletors such as GUIManager and CardsChestController
 * carry the state between those steps, so a test makes its MenuGame or TestMatch before it touches
 * them. The later tests do the same for the pause popup and for an opened chest.
 */
#include "gui/screens/result_screen.h"
#include "core/pools/object_pool_helper.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud_probe.h"
#include "gui/result/scatter_effect.h"
#include "gui/result/scatter_effect_synchronizer.h"
#include "gui/screens/open_chest_screen.h"
#include "match/game_manager.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_item.h"
#include "progression/save/save_manager.h"
#include "support/menu_game.h"
#include "support/recording_plugin.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

int MatchesCount() { return SaveManager::Instance().GetData().GetStatisticsData().MatchesCount; }
int ChestsCount() { return CardsChestController::Instance().CurrentChests().size(); }
int FlyingIcons() { return Scenes::FindAll<ScatterEffect>().size(); }

/// As the room does it at the end of a match.
void ShowResult(int place, int experience = 0, int coins = 0) {
  GUIManager& gui = GUIManager::Instance();
  gui.HideScreenByType(ScreenType::MainMenu);
  auto& result = gui.GetScreen<ResultScreen>(ScreenType::Result);
  result.SetPlace(place);
  result.SetExperience(experience);
  result.SetCoins(coins);
  result.Initialize();
  gui.ShowScreenByType(ScreenType::Result, true);
}

// Claims one result after another until four chests are held, which takes four matches from an
// empty start. A failed ASSERT_TRUE leaves just this function, so the calling test would run on
// with its slots part full.
void FillSlots(MenuGame& game) {
  while (ChestsCount() < 4) {
    ShowResult(12);
    ASSERT_TRUE(game.Shows("YOU PLACED #12"));
    game.Click("Claim");
  }
}

TEST(Result, RewardsFlyOffAndAreTidiedAway) {
  MenuGame game;
  ShowResult(1, 35, 12);
  EXPECT_TRUE(game.Shows("YOU PLACED #1 EPIC WIN"));
  // 35 experience and 12 coins make two bursts, of nine and six icons.
  EXPECT_EQ(FlyingIcons(), 9 + 6);
  EXPECT_TRUE(game.WaitUntil([] { return FlyingIcons() == 0; }, 3));
  game.Click("Claim");

  ShowResult(5, 1, 0);
  // A single point still sends three icons, and the zero coins add none.
  EXPECT_EQ(FlyingIcons(), 3);
  game.Click("Claim");
  ShowResult(5);
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST(Result, ANewBurstWaitsOnlyForItsOwnIcons) {
  MenuGame game;
  ShowResult(1, 35, 12);
  // Icons taken back to their pools before they were out never report in.
  for (ScatterEffect* icon : Scenes::FindAll<ScatterEffect>())
    ObjectPoolHelper::ReturnToPool(icon->Object());
  // With the 15 old icons out of the scene, the counts below are those of the new burst alone.
  ASSERT_EQ(FlyingIcons(), 0);

  game.Find<ScatterEffectSynchronizer>().SpawnEffects(0, 1);
  EXPECT_EQ(FlyingIcons(), 3);
  // A synchronizer still waiting for the 15 would hold these three back, and the wait would run
  // out.
  EXPECT_TRUE(game.WaitUntil([] { return FlyingIcons() == 0; }, 3));
}

TEST(Result, OffersOnlyTheChestsOfThisMatch) {
  MenuGame game;
  ShowResult(12);
  const Ref<SceneObject> grid =
      GUIManager::Instance().GetScreenByType(ScreenType::Result).Object().FindDescendant("Chests");
  ASSERT_EQ(grid->ChildCount(), 1);
  game.Click("Claim");
  // A view that the screen did not make itself, such as one left over from a chest opened early.
  game.Make(R"({ "components": { "RectTransform": { "size": [200, 200] } } })", grid);

  ShowResult(12);
  game.RunFrames();
  // Keeping the first chest's view and the stray one would make three children here.
  EXPECT_EQ(grid->ChildCount(), 1);
}

TEST(Result, CountsMatchesAndReportsTheMilestones) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));
  FillSlots(game);
  EXPECT_EQ(MatchesCount(), 4);
  // ElementsAre fixes both order and number: the counts 1 and 3 leave two entries apiece, and an
  // entry for a count of 2 or 4 would fail.
  EXPECT_THAT(plugin.Take("matches_count_"),
              ElementsAre(HasSubstr("count_1"), HasSubstr("count_1"), HasSubstr("count_3"),
                          HasSubstr("count_3")));
}

TEST(Result, WithFullSlotsTheChestIsSkippedOrOpenedByVideo) {
  MenuGame game;
  FillSlots(game);
  ShowResult(3);
  // The claim would stand over the reason and the video offer, and claim nothing.
  EXPECT_TRUE(WidgetsAt(game, "ClaimPanel/Claim").empty());
  const Rect reason = game.PlaceOf("VideoPanel/Reason");
  EXPECT_EQ(TextOf(game, "VideoPanel/Reason"), "All your chest slots are full");
  for (const char* button : {"VideoPanel/Skip", "VideoPanel/Video"}) {
    EXPECT_FALSE(reason.Overlaps(game.PlaceOf(button))) << button;
  }
  game.Click("Skip");
  EXPECT_TRUE(game.Has("MainMenuScreen"));

  ShowResult(3);
  game.Click("VideoPanel/Video");
  game.Until("OpenChestScreen");
  EXPECT_FALSE(game.Has("ResultScreen"));
  // The chest from the video is opened outside the slots, so the four held stay as they were.
  EXPECT_EQ(ChestsCount(), 4);
}

TEST(Result, OfflineTheVideoButtonLeadsBackToTheMenu) {
  MenuGame game;
  FillSlots(game);
  ShowResult(3);
  HttpManager::Instance().SetIsInternetAvaliable(false);
  game.Click("VideoPanel/Video");
  game.Click("OK");
  EXPECT_TRUE(game.Has("MainMenuScreen"));
  EXPECT_FALSE(game.Has("ResultScreen"));
}

TEST(Result, ClosesThePausePopupThatTheMatchEndedUnder) {
  TestMatch match({.landed = false});
  GUIManager::Instance().ShowScreenByType(ScreenType::PausePopup);
  TestMatch::Room().ShowResultScreen();
  EXPECT_FALSE(match.Has("PauseScreen"));
}

TEST(PausePopup, SwitchesItsOwnLooksAndLeavesTheMatchUncounted) {
  RecordingPlugin plugin;
  TestMatch match({.landed = false}, plugin.In({}));
  GUIManager::Instance().ShowScreenByType(ScreenType::PausePopup);
  match.Click("SOUND: ON");
  // This caption is there to click only if the click before switched it from ON.
  match.Click("SOUND: OFF");
  match.Click("MUSIC: ON");

  match.Click("Quit");
  match.Click("Leave");
  match.RunFrames();
  EXPECT_TRUE(match.Has("MainMenuScreen"));
  EXPECT_EQ(GameManager::Instance().Room(), nullptr);
  // Leaving early keeps the match out of the statistics, though its finish is still reported,
  // marked from_menu.
  EXPECT_EQ(MatchesCount(), 0);
  EXPECT_THAT(plugin.Take("royal_finish"), testing::Contains(HasSubstr("from_menu")));
}

TEST(PausePopup, LeavesAWonMatchByItsResult) {
  TestMatch match;
  // The match is already won when the popup opens, so Quit goes on to the result without the
  // question of ExitGameScreen.
  TestMatch::Room().FinishGame(match.player);
  GUIManager::Instance().ShowScreenByType(ScreenType::PausePopup);
  match.Click("Quit");
  match.Wait(0.5f);
  EXPECT_FALSE(match.Has("ExitGameScreen"));
  EXPECT_THAT(match.Widgets(),
              testing::Contains(testing::Field(&Driver::Widget::text, "YOU PLACED #1 EPIC WIN")));
}

TEST(OpenChest, RevealsTheLastCardFirstAndThenAllOfThem) {
  MenuGame game;
  GUIManager& gui = GUIManager::Instance();
  auto& screen = gui.GetScreen<OpenChestScreen>(ScreenType::OpenChest);
  const auto open = [&](const std::vector<CardInfo>& contents) {
    gui.HideScreenByType(ScreenType::MainMenu);
    screen.Initialize(contents);
    screen.SetChestByType(CardsChestController::Instance().CreateAdsChest());
    gui.ShowScreenByType(ScreenType::OpenChest);
    game.Wait(0.5f);
  };
  const auto shown = [&] {
    std::vector<ItemType> types;
    for (ChestItem* item : screen.GetComponentsInChildren<ChestItem>()) {
      types.push_back(item->GetItemType());
    }
    return types;
  };

  // The contents come out from the back: character, gem, gold, and then the three together in the
  // order given. The character card shows as defaultItem.
  open({{.type = CardType::Gold, .amount = 40},
        {.type = CardType::Gem, .amount = 2},
        {.type = CardType::Character, .characterType = CharacterType::Shark, .amount = 3}});
  const Vec2 onChest = game.PlaceOf("OpenChest/Rays").Center();
  const Vec2 elsewhere(20, 20);
  EXPECT_THAT(shown(), ElementsAre(ItemType::defaultItem));
  // The first tap goes on the chest itself; the later ones land near the corner, since a tap there
  // has to move on as well.
  game.Click(onChest);
  EXPECT_THAT(shown(), ElementsAre(ItemType::gem));
  game.Click(elsewhere);
  EXPECT_THAT(shown(), ElementsAre(ItemType::gold));
  game.Click(elsewhere);
  EXPECT_THAT(shown(), ElementsAre(ItemType::gold, ItemType::gem, ItemType::defaultItem));
  game.Click(elsewhere);
  EXPECT_TRUE(game.Has("MainMenuScreen"));

  // With nothing inside, the first tap already leads back to the menu.
  open({});
  game.Click(elsewhere);
  EXPECT_TRUE(game.Has("MainMenuScreen"));
}

TEST(OpenChest, AsksForATapOrAClickAsTheControlsTakeThem) {
  for (const auto& [controls, advice] :
       {std::pair{"touch", "TAP TO CONTINUE"}, {"keyboard", "CLICK TO CONTINUE"}}) {
    DriverOptions options;
    options.game.controls = controls;
    // The controls are an option of the game, so each round starts a new one. An empty chest is
    // enough to bring up the advice.
    MenuGame game(std::move(options));
    GUIManager& gui = GUIManager::Instance();
    gui.HideScreenByType(ScreenType::MainMenu);
    gui.GetScreen<OpenChestScreen>(ScreenType::OpenChest).Initialize({});
    gui.ShowScreenByType(ScreenType::OpenChest);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows(advice)) << controls;
  }
}

}  // namespace

}  // namespace holdout
