#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class Label;

/// The strip over the menus: the player's level and name or a way back, currencies and settings.
class TopBarScreen final : public BaseScreen {
 public:
  enum class State {
    LevelBar = 0,
    BackButtonOpaque = 1,
    BackButtonTransparent = 2,  ///< Neither bar nor button: the screen has its own way out.
    ButtonsHidden = 3,
  };

  /// Its buttons' handlers are `OnBackButtonClick`, `OnSettingsButtonClick` and
  /// `OnNicknameButtonClick`.
  static void Describe(Fields<TopBarScreen>& fields);

  Event<TopBarScreen&> OnClickBackButton;
  Event<TopBarScreen&> OnClickSettingsButton;

  void Show(bool animated, CloseCallback onClose) override;
  void SetState(State state);
  void HidePartsForDailyPopup();

 private:
  void OnCreate() override;
  void ShowNickname();

  void OnBackButtonClick() { OnClickBackButton(*this); }
  void OnSettingsButtonClick() { OnClickSettingsButton(*this); }
  void OnNicknameButtonClick();

  Ref<SceneObject> levelBarRoot;
  Ref<SceneObject> backButtonRoot;
  Ref<SceneObject> settingsButtonRoot;  ///< Optional. Only the main menu answers that button.
  Ref<Label> nicknameText;
  Ref<Label> nicknameOutline;  ///< Optional.
  std::vector<Ref<SceneObject>> scenenodesToHideInDailyPopup;
};

}  // namespace holdout
