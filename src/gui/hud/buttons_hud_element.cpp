/*
 * Turns a click's sender index into a call on the GUI manager. It keeps no state and finds the
 * target by type at each click.
 */
#include "gui/hud/buttons_hud_element.h"

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/hud/emoji_popup_hud_element.h"

namespace holdout {

void ButtonsHUDElement::Describe(Fields<ButtonsHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Handler("OnButtonClicked", &ButtonsHUDElement::OnButtonClicked);
}

// An index that is neither 0 nor 1 is ignored.
void ButtonsHUDElement::OnButtonClicked(int senderIdx) {
  if (senderIdx == kPauseButton) {
    ManagerInstance().ShowScreenByType(ScreenType::PausePopup);
  } else if (senderIdx == kEmoteButton) {
    ManagerInstance().GetHUDElement<EmojiPopupHUDElement>(HUDElementType::EmojiPopup).Slide(true);
  }
}

}  // namespace holdout
