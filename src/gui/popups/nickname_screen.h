#pragma once

#include "gui/framework/base_screen.h"

namespace holdout {

class InputField;

/// Lets the player change their name.
class NicknameScreen final : public BaseScreen {
 public:
  static void Describe(Fields<NicknameScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;

 private:
  void OnSaveClick();
  void OnCloseClick();

  Ref<InputField> nicknameField;
};

}  // namespace holdout
