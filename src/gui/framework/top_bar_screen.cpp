/*
 * Keeps the menu strip's name, level bar and buttons in step with the saved player data and the
 * state a caller picks. The name is written on Show and again when the player data raises
 * NicknameUpdated, so a change made while the strip is up appears too. Back and settings clicks go
 * out as events for others to answer, while a click on the name opens the nickname screen
 * directly.
 */
#include "gui/framework/top_bar_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

PlayerData& Player() { return SaveManager::Instance().GetData().GetPlayerData(); }

}  // namespace

void TopBarScreen::Describe(Fields<TopBarScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("levelBarRoot", &TopBarScreen::levelBarRoot).Required();
  fields.Add("backButtonRoot", &TopBarScreen::backButtonRoot).Required();
  fields.Add("settingsButtonRoot", &TopBarScreen::settingsButtonRoot);
  fields.Add("nicknameText", &TopBarScreen::nicknameText).Required();
  fields.Add("nicknameOutline", &TopBarScreen::nicknameOutline);
  fields.Add("scenenodesToHideInDailyPopup", &TopBarScreen::scenenodesToHideInDailyPopup);
  fields.Handler("OnBackButtonClick", &TopBarScreen::OnBackButtonClick);
  fields.Handler("OnSettingsButtonClick", &TopBarScreen::OnSettingsButtonClick);
  fields.Handler("OnNicknameButtonClick", &TopBarScreen::OnNicknameButtonClick);
}

void TopBarScreen::OnCreate() {
  Player().NicknameUpdated.Subscribe(this, &TopBarScreen::ShowNickname);
}

void TopBarScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  ShowNickname();
}

void TopBarScreen::ShowNickname() {
  nicknameText->SetText(Player().Nickname());
  if (nicknameOutline) nicknameOutline->SetText(Player().Nickname());
}

void TopBarScreen::SetState(State state) {
  // LevelBar and ButtonsHidden both show the level bar and differ only in the settings button,
  // which ButtonsHidden turns off. BackButtonTransparent turns all three roots off.
  levelBarRoot->SetActive(state == State::LevelBar || state == State::ButtonsHidden);
  backButtonRoot->SetActive(state == State::BackButtonOpaque);
  if (settingsButtonRoot) settingsButtonRoot->SetActive(state == State::LevelBar);
}

void TopBarScreen::HidePartsForDailyPopup() {
  for (SceneObject* part : scenenodesToHideInDailyPopup) part->SetActive(false);
}

void TopBarScreen::OnNicknameButtonClick() {
  GUIManager::Instance().ShowScreenByType(ScreenType::Nickname);
}

}  // namespace holdout
