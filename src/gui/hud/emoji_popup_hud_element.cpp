/*
 * Runs the emote panel and the buttons on it. A button has its character perform and then closes
 * the panel, while the panel slides by setting a target that the per-frame update moves towards.
 * Initialize must hand over the character first, since until then a click does no more than close
 * the panel.
 */
#include "gui/hud/emoji_popup_hud_element.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

void EmojiPopupButton::Describe(Fields<EmojiPopupButton>& fields) {
  fields.Add("popup", &EmojiPopupButton::popup);
  fields.Add("socialEventType", &EmojiPopupButton::socialEventType);
  fields.Add("spawnImage", &EmojiPopupButton::spawnImage);
  fields.Add("danceType", &EmojiPopupButton::danceType);
  fields.Handler("Spawn", &EmojiPopupButton::Spawn);
}

void EmojiPopupButton::SetCharacter(Character& value) { character = value; }

void EmojiPopupButton::Spawn() {
  // A dead character cannot perform either, but the panel still closes below.
  if (character && !character->IsDead()) Perform();
  popup->Slide(false);
}

void EmojiPopupButton::Perform() {
  switch (socialEventType) {
    case SocialEventType::Emoji:
      return character->SpawnEmodji(spawnImage);
    case SocialEventType::Graffity:
      return character->SpawnGraffity(spawnImage);
    case SocialEventType::Dance:
      return character->TryToDance(danceType);
  }
}

void EmojiPopupHUDElement::Describe(Fields<EmojiPopupHUDElement>& fields) {
  using Self = EmojiPopupHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("slide", &Self::slide).Required();
  fields.Add("container", &Self::container).Required();
  fields.Add("openCurve", &Self::openCurve);
  fields.Add("closeCurve", &Self::closeCurve);
  fields.Add("slideTime", &Self::slideTime);
  fields.Add("buttons", &Self::buttons);
  fields.Handler("Close", &Self::Close);
}

void EmojiPopupHUDElement::OnCreate() {
  containerWidth = container->Width();
  // Placing the panel at its closed position first makes Close find it already on target, so no
  // closing slide plays at creation.
  MoveSlide(containerWidth);
  Close();
}

void EmojiPopupHUDElement::Initialize(Character& character) {
  for (EmojiPopupButton* button : buttons) button->SetCharacter(character);
}

void EmojiPopupHUDElement::Hide(bool animated) {
  BaseHUDElement::Hide(animated);
  Close();
}

void EmojiPopupHUDElement::Slide(bool isVisible) {
  slide->Object().SetActive(isVisible);
  isOpening = isVisible;
  // Every call starts its curve from the beginning, even when the panel is still halfway through
  // the opposite slide.
  time = 0;
  targetPositionX = isVisible ? 0 : containerWidth;
}

void EmojiPopupHUDElement::OnUpdate() {
  if (positionX == targetPositionX) return;
  const Curve& curve = isOpening ? openCurve : closeCurve;
  // The curve is read backwards: with a slideTime of 1, a time of 0.25 reads it at 0.75. The slide
  // ends once the result equals the target exactly.
  MoveSlide(curve.Evaluate(1 - time / slideTime) * containerWidth);
  time += CustomDeltaTime();
}

void EmojiPopupHUDElement::MoveSlide(float x) {
  positionX = x;
  slide->SetAnchoredPosition({x, 0});
}

}  // namespace holdout
