/*
 * Links the main menu's buttons to the rest of the game: they start a match, swap this screen for
 * another or choose the control scheme. The scheme has two ways in: a tap highlights and saves it,
 * while a change announced by the settings only moves the highlight. `Show` and `Hide` are a pair
 * around the shared top bar and background, and the listener that the first adds to the bar is
 * dropped by the second. Missions and reminders are refreshed at each `Show`, but the gift button
 * only on creation and when `DisableDailyGiftButton` is called.
 */
#include "gui/screens/main_menu_screen.h"

#include <array>

#include "core/debug/custom_gui.h"
#include "engine/content/fields.h"
#include "engine/system/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/debug/debug_gui.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/screens/menu_frame.h"
#include "match/game_manager.h"
#include "match/games_enumerator.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/gifts/daily_gift_screen.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/views/daily_mission.h"
#include "progression/reminders/notification_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

SettingsData& Settings() { return SaveManager::Instance().GetData().GetSettingsData(); }

void Highlight(Image& image, Label& text, bool isSelected) {
  image.SetColor(isSelected ? MainMenuScreen::K_MMS_SETLECTED_BG_COLOR : kWhite);
  text.SetColor(isSelected ? kWhite : MainMenuScreen::K_MMS_DEFAUL_TEXT_COLOR);
}

void CreateWinnersChests() {
  GamesEnumerator& games = GamesEnumerator::Instance();
  games.SetGamesCount(games.GamesCount() + 1);
  // The place has to be set before the chests are made, since `CreateChestsByPlace` is not told
  // it. A debug button uses this to act out a win.
  CardsChestController::Instance().SetPlayerPlace(1);
  CardsChestController::Instance().CreateChestsByPlace();
}

}  // namespace

void MainMenuScreen::Describe(Fields<MainMenuScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("playerPanelScreen", &MainMenuScreen::playerPanelScreen).Required();
  fields.Add("dailyGiftButton", &MainMenuScreen::dailyGiftButton).Required();
  fields.Add("oneStickImage", &MainMenuScreen::oneStickImage).Required();
  fields.Add("oneStickText", &MainMenuScreen::oneStickText).Required();
  fields.Add("doubleStickImage", &MainMenuScreen::doubleStickImage).Required();
  fields.Add("doubleStickText", &MainMenuScreen::doubleStickText).Required();
  fields.Add("dailyMission", &MainMenuScreen::dailyMission);
  fields.Handler("OnPlayButtonClick", &MainMenuScreen::OnPlayButtonClick);
  fields.Handler("OnPlayerSelectionClick", &MainMenuScreen::OnPlayerSelectionClick);
  fields.Handler("OnDailyClick", &MainMenuScreen::OnDailyClick);
  fields.Handler("OnLeaderBoardClick", &MainMenuScreen::OnLeaderBoardClick);
  fields.Handler("OnGUICharacterClick", &MainMenuScreen::OnGUICharacterClick);
  fields.Handler("ChooseInputType", &MainMenuScreen::ChooseInputType);
}

void MainMenuScreen::OnCreate() {
  // The subscription below brings only later changes, so the scheme already stored is highlighted
  // here.
  ShowInputType(Settings().InputType());
  // The tuning screen and the match have switches of their own.
  Settings().OnInputTypeChanged.Subscribe(this, &MainMenuScreen::ShowInputType);
  DisableDailyGiftButton();
}

void MainMenuScreen::OnEnable() {
  // Bound to being enabled, so that the debug buttons go away with the menu.
  CustomGUI::OnDebugGUI().Subscribe(this, &MainMenuScreen::DrawDebugButtons);
}

void MainMenuScreen::OnDisable() { CustomGUI::OnDebugGUI().UnsubscribeAll(this); }

void MainMenuScreen::Show(bool animated, CloseCallback onClose) {
  auto& onSettings = ShowTopBar(TopBarScreen::State::LevelBar).OnClickSettingsButton;
  // `Show` may come twice with no `Hide` between. Dropping the old subscription first keeps one
  // tap from opening the settings twice.
  onSettings.UnsubscribeAll(this);
  onSettings.Subscribe(this, &MainMenuScreen::TopBarScreen_OnClickSettingsButton);
  ShowBackground(false);
  // Missions and reminders are brought up to date before the base shows the screen, so that old
  // ones are not seen.
  dailyMission->UpdateItems(MissionsController::Instance().UpdatedMainMenuMissionInfos());
  NotificationManager::Instance().UpdateNotifications();
  BaseScreen::Show(animated, std::move(onClose));
}

void MainMenuScreen::Hide(bool animated) {
  HideTopBarAndBackground(*this);
  BaseScreen::Hide(animated);
}

void MainMenuScreen::SetInputType(InputControllerType inputType, bool resetToSettings) {
  // Both buttons are set at each call, so the scheme chosen before loses its highlight without
  // having to be remembered.
  Highlight(*oneStickImage, *oneStickText, inputType == InputControllerType::SingleStick);
  Highlight(*doubleStickImage, *doubleStickText, inputType == InputControllerType::DoubleStick);
  // The listener to the settings passes false, so a change that came from them is not written back
  // to them.
  if (resetToSettings) Settings().SetInputType(inputType);
}

void MainMenuScreen::DisableDailyGiftButton() {
  auto& calendar = GUIManager::Instance().GetScreen<DailyGiftScreen>(ScreenType::Daily);
  dailyGiftButton->Object().SetActive(calendar.IsGiftAvaliable());
  // The calendar is fetched only to be asked about the gift, and must not stay up over the menu. A
  // call therefore also closes a calendar that is open.
  calendar.Hide(false);
}

void MainMenuScreen::OnPlayButtonClick(int locationIndex) {
  Hide(false);
  GameManager::Instance().StartGame(locationIndex);
}

void MainMenuScreen::OnPlayerSelectionClick() {
  // Hiding comes first because it takes the shared top bar and background away too; done
  // afterwards, it would take them from a next screen that had just shown them.
  Hide(false);
  ManagerInstance().ShowScreenByType(ScreenType::Collection);
}

void MainMenuScreen::OnDailyClick() {
  Hide(false);
  ManagerInstance().ShowScreenByType(ScreenType::Daily);
}

void MainMenuScreen::OnGUICharacterClick() {
  // Without a model in the panel, the tap does nothing.
  if (GUICharacter* model = playerPanelScreen->GetGUICharacter()) model->PlayActionIdle();
}

void MainMenuScreen::ChooseInputType(int buttonIndex) {
  // Button 0 stands for one stick and button 1 for two; another index changes nothing.
  if (buttonIndex == 0) SetInputType(InputControllerType::SingleStick, true);
  if (buttonIndex == 1) SetInputType(InputControllerType::DoubleStick, true);
}

void MainMenuScreen::TopBarScreen_OnClickSettingsButton() {
  ManagerInstance().ShowScreenByType(ScreenType::GlobalSettings);
}

void MainMenuScreen::DrawDebugButtons() {
  constexpr std::array kStarts = {"Start art", "Start code", "Start batched"};
  // The row runs from right to left in steps of 250, which leaves 50 between buttons 200 wide. On
  // a screen 1920 wide they stand at x 1620, 1370 and 1120, and start locations 1, 2 and 3.
  Rect button{Screen::Size().x - 300, Screen::Size().y - 350, 200, 100};
  int locationIndex = 1;
  for (const char* text : kStarts) {
    if (DebugGui::Button(button, text)) OnPlayButtonClick(locationIndex);
    button.x -= 250;
    ++locationIndex;
  }
  if (DebugGui::Button({0, 100, 200, 100}, "Create chests")) CreateWinnersChests();
}

}  // namespace holdout
