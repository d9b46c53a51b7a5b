#include "combat/projectiles/loot_fly_component.h"

#include "combat/loot/pickups/loot_rotation.h"
#include "engine/content/fields.h"
#include "engine/physics/raycast_hit.h"

namespace holdout {

namespace {

/// Loot comes to rest on level surfaces up to this height, such as floors.
constexpr float kMaxRestHeight = 0.35f;
constexpr float kLevelNormal = 0.7f;
constexpr float kRebound = 0.4f;
/// Enough to hop off the top of a crate, however it came down on it.
constexpr float kHopSpeed = 2;

}  // namespace

void LootFlyComponent::Describe(Fields<LootFlyComponent>& fields) {
  FlyComponent::Describe(fields);
  fields.Add("lootRotation", &LootFlyComponent::lootRotation);
}

void LootFlyComponent::OnHit(SceneObject& body, const RaycastHit& hit) {
  if (FindContact(hit) == nullptr || hit.collider->IsTrigger()) return;
  if (hit.normal.y < kLevelNormal || hit.point.y > kMaxRestHeight) {
    BounceOff(hit.normal);
    return;
  }
  body.SetPosition(hit.point);
  SetSpeed(kZero);
  if (lootRotation) lootRotation->SetIsRotating(true);
}

void LootFlyComponent::BounceOff(Vec3 normal) {
  const Vec3 away = Reflect(Speed(), normal);
  if (normal.y < kLevelNormal) {
    SetSpeed(Flat(away) * kRebound + kUp * away.y);
    return;
  }
  const Vec3 onwards = Approximately(Flat(away), kZero) ? -kForward : Normalized(Flat(away));
  SetSpeed((onwards + kUp) * kHopSpeed);
}

}  // namespace holdout
