/*
 * Ties a flight to the bullet it carries. The base class moves the body and settles bounces; this
 * layer then lengthens the bullet's range, reports hits to it, and sets off a straight bullet's
 * damage when its flight falls asleep.
 */
#include "combat/projectiles/bullet_fly_component.h"

#include "characters/character.h"
#include "combat/damage/damage_component.h"
#include "combat/projectiles/bullet_settings.h"
#include "combat/projectiles/directed_bullet.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"

namespace holdout {

void BulletFlyComponent::Describe(Fields<BulletFlyComponent>& fields) {
  FlyComponent::Describe(fields);
  fields.Add("collisionSettings", &BulletFlyComponent::collisionSettings);
  fields.Add("isExplodingOnStop", &BulletFlyComponent::isExplodingOnStop);
}

void BulletFlyComponent::StartFly(IBullet& flyingBullet, Vec3 startSpeed) {
  // Stored before the flight starts, because the base class may find a contact at once and OnHit
  // needs the bullet.
  bullet = flyingBullet;
  StartFly(startSpeed, collisionSettings ? collisionSettings->bulletIgnoreLayers : LayerMask{});
}

void BulletFlyComponent::UpdateFly(SceneObject& body, float deltaTime) {
  FlyComponent::UpdateFly(body, deltaTime);
  if (!isExplodingOnStop || !IsSleep() || !body.IsActive()) return;
  const auto* directed = dynamic_cast<DirectedBullet*>(bullet.Get());
  if (directed != nullptr && directed->GetDamageComponent() != nullptr) {
    directed->GetDamageComponent()->Activate(nullptr, false, false);
  }
}

void BulletFlyComponent::OnHit(SceneObject& body, const RaycastHit& hit) {
  // Must run first, since it decides whether this contact is a bounce, which the checks below
  // read.
  FlyComponent::OnHit(body, hit);
  if (IsRicocheting()) bullet->SetDistance(bullet->Distance() + ExtraDistancePerRicochet());

  const ColliderLink* link = FindContact(hit);
  if (link == nullptr) return;
  // A bounce off anything but a character stays between flight and surface, so the bullet is not
  // told and flies on.
  if (IsRicocheting() && link->GetEventHandler<Character>() == nullptr) return;
  bullet->OnHit(hit, IsStucking());
}

}  // namespace holdout
