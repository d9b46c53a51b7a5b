#pragma once

#include "gui/framework/base_screen.h"
#include "gui/input/input_controller_type.h"

namespace holdout {

class Button;
class DailyMission;
class Image;
class Label;
class PlayerPanelScreen;

/// The hub that the game returns to after every match and every side screen.
class MainMenuScreen final : public BaseScreen {
 public:
  static constexpr Color K_MMS_DEFAUL_TEXT_COLOR{130 / 255.0f, 49 / 255.0f, 19 / 255.0f, 1};
  static constexpr Color K_MMS_SETLECTED_BG_COLOR{93 / 255.0f, 1, 0, 1};

  static void Describe(Fields<MainMenuScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

  PlayerPanelScreen& GetPlayerPanelScreen() const { return *playerPanelScreen; }
  DailyMission& GetDailyMission() const { return *dailyMission; }

  /// Highlights the scheme's button; with `resetToSettings` it also becomes the saved scheme.
  void SetInputType(InputControllerType inputType, bool resetToSettings);
  /// Leaves the gift button there only while a gift can be claimed.
  void DisableDailyGiftButton();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayButtonClick(int locationIndex);
  void OnPlayerSelectionClick();
  void OnDailyClick();
  void OnLeaderBoardClick() {}
  void OnGUICharacterClick();
  void ChooseInputType(int buttonIndex);
  void TopBarScreen_OnClickSettingsButton();
  void ShowInputType(InputControllerType inputType) { SetInputType(inputType, false); }
  void DrawDebugButtons();

  Ref<PlayerPanelScreen> playerPanelScreen;
  Ref<Button> dailyGiftButton;
  Ref<Image> oneStickImage;
  Ref<Label> oneStickText;
  Ref<Image> doubleStickImage;
  Ref<Label> doubleStickText;
  Ref<DailyMission> dailyMission;
};

}  // namespace holdout
