/*
 * Writes the match's counters to their labels and keeps the last values, so that they can be
 * written again on creation. The setters differ in when they bounce: players left does so on a
 * change, kills on every call.
 */
#include "gui/hud/statistic_hud_element.h"

#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/framework/gui_manager.h"

namespace holdout {

void StatisticHUDElement::Describe(Fields<StatisticHUDElement>& fields) {
  using Self = StatisticHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("remainingTimeText", &Self::remainingTimeText).Required();
  fields.Add("playersLeftCountText", &Self::playersLeftCountText).Required();
  fields.Add("fragsCountText", &Self::fragsCountText).Required();
  fields.Add("timerTypeImage", &Self::timerTypeImage).Required();
  fields.Add("narrowingZoneSprite", &Self::narrowingZoneSprite);
  fields.Add("staticZoneSprite", &Self::staticZoneSprite);
  fields.Add("fragsBounce", &Self::fragsBounce).Required();
  fields.Add("alivePlayersBounce", &Self::alivePlayersBounce).Required();
}

void StatisticHUDElement::OnCreate() {
  // The match writes to the counters before it first shows them, and those values must stand.
  SetPlayersLeftCount(playersLeftCount);
  // This bounces the kill counter even though its value is the same.
  SetFragsCount(fragsCount);
  SetRemainingTime(remainingTime);
}

void StatisticHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  const SceneObject& miniMap =
      ManagerInstance().GetHUDElementByType(HUDElementType::MiniMap).Object();
  // Going last first takes this object out from in front of the mini map, whose index is read
  // afterwards. If this is at 0 and the map at 3, the map drops to 2 and this lands at 3, right
  // behind it; without the step it would aim for 4. Both must share a parent.
  Object().SetAsLastSibling();
  Object().SetSiblingIndex(miniMap.SiblingIndex() + 1);
}

void StatisticHUDElement::SetPlayersLeftCount(int value) {
  // An unchanged count still rewrites the text but does not bounce.
  if (std::exchange(playersLeftCount, value) != value) alivePlayersBounce->Bounce();
  playersLeftCountText->SetText(std::to_string(value));
}

void StatisticHUDElement::SetFragsCount(int value) {
  fragsBounce->Bounce();
  fragsCount = value;
  fragsCountText->SetText(std::to_string(value));
}

void StatisticHUDElement::SetRemainingTime(float seconds) {
  remainingTime = seconds;
  // Rounded to whole seconds, so 12.4 shows as 12.
  remainingTimeText->SetText(std::to_string(RoundToInt(seconds)));
}

void StatisticHUDElement::SetIsZoneNarrowing(bool value) {
  // The flag starts as false, so the image keeps its authored sprite until narrowing first begins.
  if (std::exchange(isZoneNarrowing, value) == value) return;
  timerTypeImage->SetSprite(value ? narrowingZoneSprite : staticZoneSprite);
}

}  // namespace holdout
