/*
 * Declares a HUD slot driven from outside: callers choose the buff type, feed in the progress and
 * set the state, and the slot itself only drops back to Disabled when it is created or used.
 */
#pragma once

#include <memory>

#include "core/utility/serializable_dictionary.h"
#include "gui/framework/base_hud_element.h"

namespace holdout {

class Image;
class Sprite;

/// A slot that shows a buff as missing, charging or ready.
class BuffSlotHUDElement final : public BaseHUDElement {
 public:
  enum class State { Disabled = 0, Enabled = 1, Ready = 2 };
  enum class BuffType { Healer = 0, Burner = 1, Dancer = 2 };
  using IconByTypePairs = SerializableDictionary<BuffType, std::shared_ptr<Sprite>>;

  static void Describe(Fields<BuffSlotHUDElement>& fields);

  State ButtonState() const { return buttonState; }
  void SetButtonState(State value);
  /// An image whose table lacks the type keeps its sprite.
  void SetBuffType(BuffType buffType);
  void SetProgress(float progress);

  void Enable() { SetButtonState(State::Enabled); }
  void Disable() { SetButtonState(State::Disabled); }
  // Only resets the slot and raises no event, so whoever needs to know has to look at ButtonState.
  void Activate() { Disable(); }
  void OnBuffButtonClick();

 private:
  // The field's default touches no image, so this brings the images in line with it.
  void OnCreate() override { Disable(); }

  IconByTypePairs disabledIconsByType;
  IconByTypePairs enabledIconsByType;
  IconByTypePairs readyIconsByType;
  IconByTypePairs progressBarsByType;
  Ref<Image> disabledIcon;
  Ref<Image> enabledIcon;
  Ref<Image> readyIcon;
  Ref<Image> progressBar;

  State buttonState = State::Disabled;
};

}  // namespace holdout
