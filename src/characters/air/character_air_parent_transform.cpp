/*
 * Each update turns the linked character towards a swaying version of this object's rotation. The
 * heading is taken over whole, while pitch and roll pass through a limit first. Only the linked
 * character's rotation is written, so this object's own rotation stays free of the sway.
 */
#include "characters/air/character_air_parent_transform.h"

#include "characters/air/character_air_config.h"
#include "engine/content/fields.h"

namespace holdout {

namespace {

/// The body follows the flight's pitch and roll no further than this.
float Lean(float angle) {
  constexpr float kMaxLean = 15;
  // DeltaAngle makes the angle signed before the clamp: 350 becomes -10 and is kept, where a plain
  // clamp would give 15, a lean to the wrong side.
  return Clamp(DeltaAngle(0, angle), -kMaxLean, kMaxLean);
}

}  // namespace

void CharacterAirParentTransform::Describe(Fields<CharacterAirParentTransform>& fields) {
  fields.Add("characterAirConfig", &CharacterAirParentTransform::characterAirConfig).Required();
  fields.Add("characterLink", &CharacterAirParentTransform::characterLink).Required();
  fields.Add("transformFollowerAnchor", &CharacterAirParentTransform::transformFollowerAnchor)
      .Required();
}

void CharacterAirParentTransform::OnUpdate() {
  const CharacterAirConfig& config = *characterAirConfig;
  const float deltaTime = CustomDeltaTime();
  lifetime += deltaTime;

  const float phase = lifetime / config.bodyPeriodicMotionDrag;
  // The clamp gives 0 when the object is upside down, and keeps a negative base out of pow, which
  // would return NaN for a fractional exponent.
  const float uprightness = std::pow(Clamp01(Object().Up().y), config.bodyWeightReduce);
  const float sway = uprightness * config.bodyPeriodicMotionSize;
  const Vec3 angles = Object().EulerAngles();
  const Quat target = Euler(std::sin(phase) * sway + Lean(angles.x), angles.y,
                            std::cos(phase) * sway + Lean(angles.z));
  characterLink->SetRotation(
      Slerp(characterLink->Rotation(), target, deltaTime * config.bodyAngularVelocity));
}

}  // namespace holdout
