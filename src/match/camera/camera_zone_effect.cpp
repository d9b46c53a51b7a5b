/*
 * Switches an overlay object on and off, and times it out after its lifetime.
 */
#include "match/camera/camera_zone_effect.h"

#include "engine/content/fields.h"

namespace holdout {

void CameraZoneEffect::Describe(Fields<CameraZoneEffect>& fields) {
  fields.Add("quad", &CameraZoneEffect::quad).Required();
  fields.Add("lifeTime", &CameraZoneEffect::lifeTime);
}

void CameraZoneEffect::SetEffectIsEnabled(bool value) {
  currentTime = 0;
  isEffectEnabled = value;
  quad->SetActive(value);
}

void CameraZoneEffect::OnUpdate() {
  // A hidden quad gathers no time.
  if (!quad->IsActiveSelf()) return;
  currentTime += CustomDeltaTime();
  // Going through the setter keeps the flag, the timer and the quad in step.
  if (currentTime > lifeTime) SetEffectIsEnabled(false);
}

}  // namespace holdout
