/*
 * Turns stick samples into walking, aiming, turning and firing. A sample is a bare direction when
 * normalized is set and a point in the world otherwise, and GetOffset and GetRotateDirection
 * settle that difference for the aiming code. The handlers keep nothing between calls: what lasts
 * from press to release is held by the character and its motion. The automatic kinds only answer
 * questions, within the range of the weapon in hand.
 */
#include "characters/input/stick_handlers.h"

#include "characters/character.h"
#include "characters/motion/character_motion.h"
#include "combat/weapons/weapon.h"
#include "core/behaviour/collider_link.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/frame/camera.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

float RangeOf(Character& character) {
  return character.CurrentWeapon().GetBulletFlySettings().distance;
}

}  // namespace

void CharacterInputHandlerBase::Describe(Fields<CharacterInputHandlerBase>& fields) {
  fields.Add("delayBeforeAttack", &CharacterInputHandlerBase::delayBeforeAttack);
}

void CharacterInputHandlerMotion::OnInteractionBegan(Character& character, InputData data) {
  character.GetCharacterMotion().ApplyMoveInteraction(true, data.offset);
}

void CharacterInputHandlerMotion::OnInteraction(Character& character, InputData data, float) {
  character.GetCharacterMotion().ApplyMoveInteraction(true, data.offset);
}

void CharacterInputHandlerMotion::OnInteractionEnded(Character& character, InputData data) {
  character.GetCharacterMotion().ApplyMoveInteraction(false, data.offset);
}

void CharacterInputHandlerInteraction::OnInteractionBegan(Character& character, InputData data) {
  character.SetAimingActivated(true);
  character.UpdateAim(data);
  CharacterMotion& motion = character.GetCharacterMotion();
  // Turning stays unlocked for the whole press; the completion in OnInteractionEnded locks it
  // again.
  motion.SetRotationLocked(false);
  motion.ApplyRotateInteraction(true, GetRotateDirection(character, data));
}

void CharacterInputHandlerInteraction::OnInteraction(Character& character, InputData data,
                                                     float heldTime) {
  Weapon& weapon = character.CurrentWeapon();
  // Weapons that attack on release do not fire from here. The others must exceed the delay, so
  // with 0.2 seconds a hold of 0.25 fires, unless the weapon already points at a character.
  if (!weapon.IsAttackOnRelease() &&
      (heldTime > DelayBeforeAttack() || weapon.IsPointToCharacter())) {
    AttackAhead(character, data);
  }
  character.UpdateAim(data);
  character.GetCharacterMotion().ApplyRotateInteraction(true, GetRotateDirection(character, data));
}

void CharacterInputHandlerInteraction::OnInteractionEnded(Character& character, InputData data) {
  CharacterMotion& motion = character.GetCharacterMotion();
  // The lock, the end of aiming and the last shot wait in a completion for the motion to run. The
  // sample is copied into it but the character is only referenced, so the character must still
  // exist by then.
  motion.ApplyRotateInteraction(false, GetRotateDirection(character, data), [&character, data] {
    character.GetCharacterMotion().SetRotationLocked(true);
    character.SetAimingActivated(false);
    character.Attack(true, {GetOffset(character, data), data.normalized});
  });
}

/// Held fire goes where the character faces, which may still lag behind the stick.
void CharacterInputHandlerInteraction::AttackAhead(Character& character, InputData data) {
  Vec3 target = character.Object().Forward();
  if (!data.normalized) {
    const Vec3 position = character.Position();
    // Keeps the pointer's distance along the facing: a pointer 5 units east of a character that
    // faces north aims 5 units north.
    target = position + target * Length(Flat(GetOffset(character, data) - position));
  }
  character.Attack(true, {target, data.normalized});
}

Vec3 CharacterInputHandlerInteraction::GetRotateDirection(Character& character, InputData data) {
  const Vec3 way =
      data.normalized ? data.offset : GetOffset(character, data) - character.Position();
  return {0, CharacterMotion::HeadingOf(way), 0};
}

/// Shots fly at the muzzle's height, so a point on the ground is moved to below the place where the
/// view ray crosses that height. They then pass under the pointer.
Vec3 CharacterInputHandlerInteraction::GetOffset(Character& character, InputData data) {
  if (data.normalized) return data.offset;
  const Vec3 toCamera = GameManager::Instance().CameraInstance().Position() - data.offset;
  // A camera at or below the point has no such crossing, and a height of 0 would divide by zero.
  if (toCamera.y <= 0) return data.offset;
  const float muzzleHeight = character.CurrentWeapon().GetInteractionOffset().y;
  // With the camera 10 above the point and 8 away sideways, a muzzle at 1.5 moves the point 8 *
  // 1.5 / 10 = 1.2 towards the camera.
  return data.offset + Flat(toCamera) * muzzleHeight / toCamera.y;
}

bool CharacterInputHandlerAutoAttack::IsAvailableToAttack(Character& source,
                                                          const Character& target) {
  return Distance(source.Position(), target.Position()) < RangeOf(source);
}

// Gives null when nobody is in range. The sphere finds colliders that merely touch it, whereas
// IsAvailableToAttack measures to the position, so a target found at the edge can still fail that
// test.
Character* CharacterInputHandlerAutoAttack::FindTargetCharacter(Character& source) {
  const Vec3 origin = source.Position();
  Character* nearest = nullptr;
  float nearestDistance = Physics::kUnlimited;
  for (Collider* collider :
       Physics::OverlapSphere(origin, RangeOf(source), LayerManager::CharacterMask())) {
    auto* link = collider->GetComponent<ColliderLink>();
    Character* candidate = link != nullptr ? link->GetEventHandler<Character>() : nullptr;
    // The source would otherwise win at distance 0.
    if (candidate == nullptr || candidate == &source) continue;
    const float distance = Distance(origin, candidate->Position());
    if (distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool CharacterInputHandlerAutoInteraction::IsAutoInteracted(Character& character, Vec2 offset) {
  const Vec3 extents = character.Info().Extents();
  // The box is lifted by its half height to stand on the character's position, and the stick's y
  // becomes the world's z.
  const auto hits =
      Physics::BoxCastAll(character.Position() + kUp * extents.y, extents, {offset.x, 0, offset.y},
                          kNoRotation, RangeOf(character), LayerManager::CharacterMask());
  // One of them is the character itself.
  return hits.size() > 1;
}

}  // namespace holdout
