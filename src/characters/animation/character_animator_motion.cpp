/*
 * Turns animator callbacks into movement and limb positions while the component is enabled. Root
 * motion moves the character controller, and limb placement pins the hands to their targets on the
 * ground, or the hands and feet to a glider in the air. In free fall no limb is placed, which
 * leaves the pose to the animation.
 */
#include "characters/animation/character_animator_motion.h"

#include "characters/air/character_air_config.h"
#include "characters/air/glider.h"
#include "characters/character.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"

namespace holdout {

void CharacterAnimatorMotionSettings::Describe(Fields<CharacterAnimatorMotionSettings>& fields) {
  fields.Add("moveAnimationsByDirection",
             &CharacterAnimatorMotionSettings::moveAnimationsByDirection);
  fields.Add("animatorYLerpSpeed", &CharacterAnimatorMotionSettings::animatorYLerpSpeed);
}

void CharacterAnimatorMotion::Describe(Fields<CharacterAnimatorMotion>& fields) {
  using Self = CharacterAnimatorMotion;
  fields.Add("characterMotionSettings", &Self::characterMotionSettings);
  fields.Add("characterAirConfig", &Self::characterAirConfig).Required();
  fields.Add("leftHandControler", &Self::leftHandControler).Required();
  fields.Add("rightHandControler", &Self::rightHandControler).Required();
  fields.Add("leftFootControler", &Self::leftFootControler).Required();
  fields.Add("rightFootControler", &Self::rightFootControler).Required();
}

void CharacterAnimatorMotion::OnEnable() {
  animator->OnRootMotion.Subscribe(this, &CharacterAnimatorMotion::ApplyRootMotion);
  animator->OnPlaceLimbs.Subscribe(this, &CharacterAnimatorMotion::PlaceLimbs);
}

// Mirrors OnEnable, so that a disabled component gets no callbacks and enabling it again does not
// add to old subscriptions.
void CharacterAnimatorMotion::OnDisable() {
  animator->OnRootMotion.UnsubscribeAll(this);
  animator->OnPlaceLimbs.UnsubscribeAll(this);
}

void CharacterAnimatorMotion::ApplyRootMotion(Vec3 displacement) {
  if (!characterController->IsGrounded() || character->IsVictoryDancing()) return;
  // The clip supplies only the length of the step, and the character the direction. A displacement
  // of (3, 1, 4) flattens to length 5, so the body moves 5 along a unit Direction().
  characterController->Move(character->Direction() * Length(Flat(displacement)));
}

void CharacterAnimatorMotion::PlaceLimbs() {
  const CharacterInfo& info = character->Info();
  if (!info.InAir()) {
    animator->PlaceLimb(Limb::LeftHand, leftHandControler->Position());
    animator->PlaceLimb(Limb::RightHand, rightHandControler->Position());
  } else if (const Glider* glider = character->GetGlider(); glider && info.IsOnPlaner()) {
    HangFrom(*glider);
  }
}

void CharacterAnimatorMotion::HangFrom(const Glider& glider) {
  // At half speed a full swing of the feet takes 4 pi, about 12.6 seconds. The phase stands still
  // while not hanging and resumes where it stopped.
  lifetime += CustomDeltaTime() / 2;
  animator->PlaceLimb(Limb::LeftHand, glider.LeftHandle().Position());
  animator->PlaceLimb(Limb::RightHand, glider.RightHandle().Position());

  const CharacterAirConfig& config = *characterAirConfig;
  const Vec3 forward = glider.Object().Forward();
  const Vec3 right = glider.Object().Right();
  // Fades the hold on the feet as the glider tips over; the clamp keeps a negative base out of
  // pow.
  const float weight = std::pow(Clamp01(glider.Object().Up().y), config.footWeightReduce);
  const Vec3 swing = forward * config.footAmplitude;
  // This is world up projected onto the glider's plane, so it vanishes in level flight. With right
  // level and forward at (0, -0.6, 0.8), it is (0, 0.36, -0.48) times footDrift: up and back in a
  // dive.
  const Vec3 drift = (right * right.y + forward * forward.y) * config.footDrift;
  animator->PlaceLimb(Limb::LeftFoot,
                      leftFootControler->Position() + swing * std::sin(lifetime) + drift, weight);
  animator->PlaceLimb(Limb::RightFoot,
                      rightFootControler->Position() + swing * std::cos(lifetime) + drift, weight);
}

}  // namespace holdout
