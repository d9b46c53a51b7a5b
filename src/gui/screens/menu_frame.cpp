/*
 * Steps that menu screens share: putting up and taking down the common top bar and background, and
 * leaving a match for the main menu.
 */
#include "gui/screens/menu_frame.h"

#include "gui/framework/background_screen.h"
#include "gui/framework/gui_manager.h"
#include "match/game_manager.h"

namespace holdout {

TopBarScreen& ShowTopBar(TopBarScreen::State state) {
  auto& topBar = GUIManager::Instance().GetScreen<TopBarScreen>(ScreenType::TopBar);
  // Set before showing, so that the bar does not come up in the state of an earlier screen.
  topBar.SetState(state);
  topBar.Show(false, {});
  return topBar;
}

void ShowBackground(bool isOpaque) {
  using enum BackgroundScreen::State;
  auto& background = GUIManager::Instance().GetScreen<BackgroundScreen>(ScreenType::Background);
  background.SetState(isOpaque ? OpaqueBackground : TransparentBackground);
  background.Show(false, {});
}

void HideTopBarAndBackground(const Component& listener) {
  GUIManager& gui = GUIManager::Instance();
  auto& topBar = gui.GetScreen<TopBarScreen>(ScreenType::TopBar);
  // Only this listener's subscriptions go; left in place, they would let a later tap on the shared
  // bar reach a hidden screen.
  topBar.OnClickBackButton.UnsubscribeAll(&listener);
  topBar.OnClickSettingsButton.UnsubscribeAll(&listener);
  topBar.Hide(false);
  gui.HideScreenByType(ScreenType::Background);
}

void LeaveMatchForMenu() {
  // Stopped first, so that the menu does not come up over a running match.
  GameManager::Instance().StopGame();
  GUIManager::Instance().ShowScreenByType(ScreenType::MainMenu);
  GUIManager::Instance().SetIsInMenu(true);
}

}  // namespace holdout
