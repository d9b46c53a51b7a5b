/*
 * Switches a buff slot between its three looks and takes the click that uses the buff.
 * SetButtonState is the one place that changes the state and the images together, and SetBuffType
 * swaps only the sprites, so type and state can be set in either order. SetProgress moves the bar
 * alone: a full bar does not make the slot ready.
 */
#include "gui/hud/buff_slot_hud_element.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"

namespace holdout {

void BuffSlotHUDElement::Describe(Fields<BuffSlotHUDElement>& fields) {
  using Self = BuffSlotHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("disabledIconsByType", &Self::disabledIconsByType);
  fields.Add("enabledIconsByType", &Self::enabledIconsByType);
  fields.Add("readyIconsByType", &Self::readyIconsByType);
  fields.Add("progressBarsByType", &Self::progressBarsByType);
  fields.Add("disabledIcon", &Self::disabledIcon).Required();
  fields.Add("enabledIcon", &Self::enabledIcon).Required();
  fields.Add("readyIcon", &Self::readyIcon).Required();
  fields.Add("progressBar", &Self::progressBar).Required();
  fields.Handler("OnBuffButtonClick", &Self::OnBuffButtonClick);
}

void BuffSlotHUDElement::SetButtonState(State value) {
  buttonState = value;
  // Enabled is the one state with two images, its icon and the progress bar; the others show a
  // single icon.
  disabledIcon->SetEnabled(value == State::Disabled);
  enabledIcon->SetEnabled(value == State::Enabled);
  progressBar->SetEnabled(value == State::Enabled);
  readyIcon->SetEnabled(value == State::Ready);
}

void BuffSlotHUDElement::SetBuffType(BuffType buffType) {
  const auto apply = [buffType](const IconByTypePairs& icons, Image& image) {
    if (const auto* sprite = icons.TryGetValue(buffType)) image.SetSprite(*sprite);
  };
  apply(enabledIconsByType, *enabledIcon);
  apply(disabledIconsByType, *disabledIcon);
  apply(readyIconsByType, *readyIcon);
  apply(progressBarsByType, *progressBar);
}

void BuffSlotHUDElement::SetProgress(float progress) { progressBar->SetFillAmount(progress); }

void BuffSlotHUDElement::OnBuffButtonClick() {
  // Clicks in the other states do nothing, and since Activate leaves Ready, a second click is
  // ignored as well.
  if (buttonState == State::Ready) Activate();
}

}  // namespace holdout
