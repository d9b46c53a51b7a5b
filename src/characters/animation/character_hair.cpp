/*
 * Poses two hair bones from the character's movement, with a separate pose for the ground, the
 * glider and free fall. Each update first advances the distance that drives the wave, then picks
 * the pose. The motion level scales the swing and is refreshed only on the ground, so a fall uses
 * the last value from there.
 */
#include "characters/animation/character_hair.h"

#include "characters/character.h"
#include "engine/content/fields.h"

namespace holdout {

namespace {

constexpr float kRestingTilt = 90;
constexpr float kStreamingTilt = 75;
constexpr float kGroundSwing = 20;
constexpr float kFallingSwing = 30;
constexpr float kFallingBend = 55;
constexpr float kRadiansPerUnit = 2;
constexpr float kCalmingPerSecond = 2;

}  // namespace

void CharacterHair::Describe(Fields<CharacterHair>& fields) {
  fields.Add("hairRoot", &CharacterHair::hairRoot).Required();
  fields.Add("hairJoint", &CharacterHair::hairJoint).Required();
}

Character* CharacterHair::GetCharacter() {
  // The search repeats until it succeeds, so a body placed under a character later still finds it.
  if (!character) character = GetComponentInParent<Character>();
  return character;
}

void CharacterHair::OnUpdate() {
  if (GetCharacter() == nullptr) return;
  distance = Distance(character->Position(), previousPosition);
  totalDistance += distance;
  const float phase = kRadiansPerUnit * totalDistance;

  if (!character->Info().InAir()) {
    SwayOnGround(phase);
    UpdatePreviousState();
  } else if (character->Info().IsOnPlaner()) {
    SweepBack();
  } else {
    Flutter(phase);
  }
}

float CharacterHair::Swing(float amplitude, float wave) const {
  // At rest the wave gives way to its midpoint, 0.5, and the result is 0. With amplitude 20, wave
  // 1 and motion 0.5, the inner Lerp gives 0.75 and the result is 10.
  return Lerp(-amplitude, amplitude, Lerp(0.5f, wave, motion));
}

void CharacterHair::SwayOnGround(float phase) {
  hairRoot->SetLocalEulerAngles({hairRoot->LocalEulerAngles().x, Swing(kGroundSwing, Cos01(phase)),
                                 Lerp(kRestingTilt, kStreamingTilt, motion)});
  const Vec3 joint = hairJoint->LocalEulerAngles();
  hairJoint->SetLocalEulerAngles({Swing(kGroundSwing, Sin01(phase)), joint.y, joint.z});
}

void CharacterHair::SweepBack() {
  // Right().y is the sine of the bank, used as if it were the angle in radians: a bank of 30
  // degrees gives about 28.6.
  const float lean = -character->Object().Right().y * kRadToDeg;
  hairRoot->SetLocalEulerAngles({hairRoot->LocalEulerAngles().x, lean, kStreamingTilt});
}

void CharacterHair::Flutter(float phase) {
  const Vec3 root = hairRoot->LocalEulerAngles();
  hairRoot->SetLocalEulerAngles({root.x, root.y, Swing(kFallingSwing, Cos01(phase))});
  hairJoint->SetLocalEulerAngles({root.x, root.y, kFallingBend});
}

void CharacterHair::UpdatePreviousState() {
  previousPosition = character->Position();
  // Full motion dies away in half a second at rest. While steps stay under one unit per frame, a
  // speed above 2 units per second raises it and a slower one lets it sink.
  motion = Clamp01(motion + Clamp01(distance) - kCalmingPerSecond * CustomDeltaTime());
}

}  // namespace holdout
