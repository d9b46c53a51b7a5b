/*
 * Checks how the GUI manager makes, orders, shows, hides and redirects screens. Most tests start
 * the real game and let it run two frames before taking the manager; the last builds a small
 * manager of its own in an empty scene. Stacking is read from sibling indices, where a higher
 * index is drawn later and so on top.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include "engine/system/storage/files.h"
#include "gui/framework/gui_manager.h"
#include "progression/save/save_manager.h"
#include "support/test_game.h"

namespace holdout {

namespace {

/// The game two frames after its start, on the menu.
class StartedGUIManager : public testing::Test {
 protected:
  static GUIManager& Started(TestGame& game) {
    game.RunFrames(2);
    return GUIManager::Instance();
  }

  // The game must be declared before gui, whose initialiser runs its frames.
  TestGame game;
  GUIManager& gui = Started(game);
};

TEST_F(StartedGUIManager, DrawsScreensByTheirValueWhicheverWasMadeFirst) {
  // Requested with the topmost first, so the order checked below cannot come from the order of
  // creation. A repeated request returns the same object.
  const SceneObject& exit = gui.GetScreenByType(ScreenType::ExitGame).Object();
  const SceneObject& pause = gui.GetScreenByType(ScreenType::PausePopup).Object();
  const SceneObject& topBar = gui.GetScreenByType(ScreenType::TopBar).Object();

  EXPECT_LT(topBar.SiblingIndex(), pause.SiblingIndex());
  EXPECT_LT(pause.SiblingIndex(), exit.SiblingIndex());
  EXPECT_EQ(&gui.GetScreenByType(ScreenType::PausePopup).Object(), &pause);
  EXPECT_THROW(gui.GetScreenByType(ScreenType::None), std::logic_error);
}

TEST_F(StartedGUIManager, EveryHideSavesAndCallsTheLatestShowsCallback) {
  const auto saveFile = std::filesystem::path(game.DataFolderPath()) / SaveManager::SAVE_FILE;
  // A save writes only what changed.
  SaveManager::Instance().GetData().GetStatisticsData().MatchesCount = 4321;

  int closed = 0;
  gui.ShowScreenByType(ScreenType::NoVideo, false, [&](BaseScreen&) { ++closed; });
  gui.HideScreenByType(ScreenType::NoVideo);
  // Hiding again without a show still calls the callback, which makes two. The next show passes
  // none and so replaces it, and the third hide adds nothing.
  gui.HideScreenByType(ScreenType::NoVideo);
  gui.ShowScreenByType(ScreenType::NoVideo);
  gui.HideScreenByType(ScreenType::NoVideo);

  EXPECT_EQ(closed, 2);
  // The file is read after another frame, by which time the save must have been written.
  game.RunFrames();
  EXPECT_THAT(Files::Read(saveFile), testing::Optional(testing::HasSubstr("4321")));
}

TEST_F(StartedGUIManager, TheNoMoneyPopupStaysOnTopUntilANewScreenAndThenGivesWayToTheTopBar) {
  const SceneObject& topBar = gui.GetScreenByType(ScreenType::TopBar).Object();
  const SceneObject& exit = gui.GetScreenByType(ScreenType::ExitGame).Object();
  const SceneObject& popup = gui.GetScreenByType(ScreenType::NoMoneyPopup).Object();
  ASSERT_LT(popup.SiblingIndex(), exit.SiblingIndex());

  gui.ShowScreenByType(ScreenType::NoMoneyPopup);
  EXPECT_GT(popup.SiblingIndex(), exit.SiblingIndex());
  // The first request for this screen makes it, which puts the popup back in its usual place below
  // the exit screen.
  gui.GetScreenByType(ScreenType::RateUsPopup);
  EXPECT_LT(popup.SiblingIndex(), exit.SiblingIndex());

  // Hiding the popup raises the top bar above the exit screen, though its usual place is lower.
  gui.HideScreenByType(ScreenType::NoMoneyPopup);
  EXPECT_GT(topBar.SiblingIndex(), exit.SiblingIndex());
}

TEST(GUIManager, OnlyRowsOfItsVariantRedirectAScreen) {
  TestGame game(EmptyScene());
  // MainMenu has no screen of its own here and can be found just through the row for variant B.
  // The TopBar row belongs to variant A, so TopBar must come back as itself.
  auto& gui = game.Make<GUIManager>(R"({
    "components": { "Camera": {}, "ManagerBaseObject": { "objectCamera": ".", "root": "." },
      "GUIManager": {
        "screenVariant": "B",
        "screensByType": { "MainMenuB": "MenuB", "TopBar": "Bar" },
        "screensByVariant": [
          { "initialScreenType": "TopBar", "screenVariant": "A", "finalScreenType": "TopBarB" },
          { "initialScreenType": "MainMenu", "screenVariant": "B", "finalScreenType": "MainMenuB" }
        ] } },
    "children": {
      "MenuB": { "components": { "BaseScreen": { "screenType": "MainMenuB" } } },
      "Bar": { "components": { "BaseScreen": { "screenType": "TopBar" } } } } })");
  // Called by hand, since the manager here is made in an empty scene.
  gui.Initialize(gui.GetComponent<ManagerBaseObject>());

  EXPECT_EQ(gui.GetScreenByType(ScreenType::MainMenu).Type(), ScreenType::MainMenuB);
  EXPECT_EQ(&gui.GetScreenByType(ScreenType::MainMenu),
            &gui.GetScreenByType(ScreenType::MainMenuB));
  EXPECT_EQ(gui.GetScreenByType(ScreenType::TopBar).Type(), ScreenType::TopBar);
}

}  // namespace

}  // namespace holdout
