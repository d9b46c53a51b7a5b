/*
 * Fires a beam in two steps. TryAttackToPosition casts the ray, draws it and remembers the
 * collider it touches; OnLateUpdate then spends charge and deals the damage for the frame, or
 * hides the beam and recharges if no attack was made. The flag between them is used up each time,
 * so the beam lasts just as long as attacks keep coming, and several calls in one frame cost and
 * hurt no more than one.
 */
#include "combat/attacks/periodic_ray_attack.h"

#include <array>

#include "characters/character.h"
#include "combat/damage/base_health_controller.h"
#include "combat/weapons/weapon.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"
#include "engine/effects/line_renderer.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

// Ammo is counted in milliseconds of beam, so more than a tenth of a second must be left; exactly
// 100 is not enough.
constexpr int kMinAmmoAmountToShoot = 100;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void PeriodicRayAttack::Describe(Fields<PeriodicRayAttack>& fields) {
  fields.Add("damagePerSecond", &PeriodicRayAttack::damagePerSecond);
  fields.Add("rayLine", &PeriodicRayAttack::rayLine).Required();
  fields.Add("ignoreLayers", &PeriodicRayAttack::ignoreLayers);
  fields.Add("maxRayDistance", &PeriodicRayAttack::maxRayDistance);
}

void PeriodicRayAttack::OnCreate() {
  boundWeapon = GetComponent<Weapon>();
  rayLine->Object().SetActive(false);
}

bool PeriodicRayAttack::IsAttackAvailable() const {
  return boundWeapon->GetMagazineCase()->CurrentAmmoAmount() > kMinAmmoAmountToShoot;
}

void PeriodicRayAttack::TryAttackToPosition(Vec3, bool) {
  if (!IsAttackAvailable()) return;
  isAttackActivated = true;

  // The ray starts in the holder, so that a muzzle poking into somebody still hurts them.
  const SceneObject& muzzle = boundWeapon->ShootingAnchor();
  const float barrel = boundWeapon->GetInteractionOffset().z;
  const Ray ray{muzzle.Position() - muzzle.Forward() * barrel, muzzle.Forward()};
  // With a barrel of 1 and a maximum of 10 the ray is 11 long, which still ends 10 beyond the
  // muzzle.
  const float reach = barrel + maxRayDistance;
  const std::optional<RaycastHit> hit =
      Physics::Raycast(ray.origin, ray.direction, reach, ~ignoreLayers);
  touched = hit ? hit->collider : nullptr;

  const Vec3 end = hit ? hit->point : ray.GetPoint(reach);
  rayLine->SetPoints(std::array{muzzle.Position(), end});
  rayLine->Object().SetPosition(end);
  rayLine->Object().SetActive(true);
}

void PeriodicRayAttack::OnLateUpdate() {
  IMagazineCase& battery = *boundWeapon->GetMagazineCase();
  // Fractions are dropped: a frame of 0.0167 seconds counts as 16.
  const int milliseconds = static_cast<int>(CustomDeltaTime() * kMillisecondsPerSecond);
  if (!std::exchange(isAttackActivated, false)) {
    rayLine->Object().SetActive(false);
    // A negative decrease gives charge back, at the rate at which firing spends it.
    battery.DecreaseAmmoByValue(-milliseconds);
    return;
  }

  battery.DecreaseAmmoByValue(milliseconds);
  const ColliderLink* link = touched ? touched->GetComponent<ColliderLink>() : nullptr;
  if (link == nullptr) return;
  if (auto* target = link->GetEventHandler<BaseHealthController>()) {
    // Scaled by the frame time: 50 per second over 0.02 seconds is a hit of 1.
    target->Hit(damagePerSecond * CustomDeltaTime(), boundWeapon->GetCharacter());
  }
}

}  // namespace holdout
