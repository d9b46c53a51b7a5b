#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

/// The match's pause and emote buttons.
class ButtonsHUDElement final : public BaseHUDElement {
 public:
  static constexpr int kEmoteButton = 0;
  static constexpr int kPauseButton = 1;

  static void Describe(Fields<ButtonsHUDElement>& fields);

  void OnButtonClicked(int senderIdx);
  /// Changes nothing: the button shows as it is authored.
  void SetEmojiButtonVisibility(bool /*visible*/) {}
};

}  // namespace holdout
