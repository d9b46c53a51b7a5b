#pragma once

#include <string>

#include "gui/framework/base_hud_element.h"
#include "gui/input/input_controller_type.h"

namespace holdout {

class Label;
class RectTransform;

/// Two buttons that choose between one stick and two.
class InputTypeHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<InputTypeHUDElement>& fields);

  void ChooseSingleStick();
  void ChooseDoubleStick();
};

/// The sliding switch between the single stick and the standard controls.
class SticksSwithcHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<SticksSwithcHUDElement>& fields);

  /// Also catches up with a scheme chosen elsewhere.
  void Show(bool animated) override;
  void OnSwitchButtonClick();
  /// Chooses the scheme; the button is to slide by minus `offset`.
  void SetValues(InputControllerType scheme, Vec2 offset, const std::string& text);

 private:
  void OnUpdate() override;
  Vec2 RestingOffset() const;
  const std::string& Caption() const { return isSingleStick ? singleStickLabel : doubleStickLabel; }

  Ref<RectTransform> switchButton;
  Ref<Label> label;
  std::string singleStickLabel;
  std::string doubleStickLabel;
  Vec2 singleStickButtonOffset{0};
  Vec2 doubleStickButtonOffset{0};
  float switchTime = 1;  ///< Seconds.

  bool isSingleStick = false;
  float currentTime = 0;
  Vec2 targetOffset{0};
};

}  // namespace holdout
