/*
 * Moves one marker's opacity up or down a little each frame and, while it is not fading out, turns
 * its sector along the line from the parent's middle. Whether a callback is stored decides which
 * way OnUpdate goes.
 */
#include "gui/indicators/indicator_item.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace holdout {

void IndicatorItem::Describe(Fields<IndicatorItem>& fields) {
  fields.Add("sector", &IndicatorItem::sector).Required();
  fields.Add("iconImage", &IndicatorItem::iconImage).Required();
  fields.Add("sectorImage", &IndicatorItem::sectorImage).Required();
  fields.Add("displayingSpeed", &IndicatorItem::displayingSpeed);
  fields.Add("hidingSpeed", &IndicatorItem::hidingSpeed);
  fields.Add("defaultAngle", &IndicatorItem::defaultAngle);
  fields.Add("extraAngle", &IndicatorItem::extraAngle);
}

void IndicatorItem::OnEnable() {
  action = {};
  SetOpacity(0);
}

void IndicatorItem::OnUpdate() {
  if (action) {
    SetOpacity(opacity - hidingSpeed * CustomDeltaTime());
    // Clamp01 stops at exactly 0, so the comparison holds. The callback is taken out before it
    // runs, so it may call Hide again. If it leaves the marker enabled, the next frame starts
    // fading it in.
    if (opacity == 0) std::exchange(action, {})();
  } else {
    SetOpacity(opacity + displayingSpeed * CustomDeltaTime());
    PointOutwards();
  }
}

void IndicatorItem::SetOpacity(float value) {
  opacity = Clamp01(value);
  sectorImage->SetAlpha(opacity);
  iconImage->SetAlpha(opacity);
}

void IndicatorItem::PointOutwards() {
  const Vec3 position = Object().LocalPosition();
  const Vec3 angles = Vec3(0, 0, std::atan2(position.y, position.x) * kRadToDeg) + extraAngle;
  sector->SetLocalEulerAngles(angles);
  // The icon hangs below the sector, so minus the sector's angles undoes its turn.
  iconImage->Object().SetLocalEulerAngles(isIconRotating ? Vec3(0, 0, defaultAngle) : -angles);
}

}  // namespace holdout
