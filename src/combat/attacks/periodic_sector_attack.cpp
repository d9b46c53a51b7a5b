/*
 * Strikes at once whatever stands in a sector in front of the holder. Kick gathers the colliders
 * in a sphere around the body, keeps those that pass the reach and sector tests, and hits them
 * with damage that depends on distance. The requested position is ignored, as the holder's facing
 * sets the direction. The effect is separate: a hit raises a flag, and TryToSpawnVFX consumes it
 * when it is called.
 */
#include "combat/attacks/periodic_sector_attack.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "characters/health/character_health.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_element.h"
#include "core/behaviour/collider_link.h"
#include "core/debug/custom_debug.h"
#include "core/utility/layer_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

// A link has the final say: if it has no health handler the result is null, and the collider's own
// components are not searched.
BaseHealthController* GetTarget(const Collider& collider) {
  if (const auto* link = collider.GetComponent<ColliderLink>()) {
    return link->GetEventHandler<BaseHealthController>();
  }
  return collider.GetComponent<BaseHealthController>();
}

}  // namespace

void PeriodicSectorAttack::Describe(Fields<PeriodicSectorAttack>& fields) {
  fields.Add("attackAngle", &PeriodicSectorAttack::attackAngle);
  fields.Add("delayBetweenAttacks", &PeriodicSectorAttack::delayBetweenAttacks);
  fields.Add("vfxPrefab", &PeriodicSectorAttack::vfxPrefab);
}

void PeriodicSectorAttack::OnCreate() { boundWeapon = GetComponent<Weapon>(); }

void PeriodicSectorAttack::OnUpdate() {
  currentDelayBetweenAttacks = std::max(currentDelayBetweenAttacks - CustomDeltaTime(), 0.0f);
}

void PeriodicSectorAttack::TryAttackToPosition(Vec3, bool) {
  if (!IsAttackAvailable() || !boundWeapon->IsAttackActivated()) return;
  // An attack needs a holder, whose body, facing and animator are all used.
  Character& holder = *boundWeapon->GetCharacter();
  Kick(holder);
  if (holder.IsLocalPlayer()) CustomDebug::Log("Try attack to position");
  holder.CurrentAnimator().SetTrigger(AnimationParameters::SHOT);
}

void PeriodicSectorAttack::Kick(Character& holder) {
  holder.ToBatte();

  // Measured from the body: where the hand happens to be in its animation must not decide a hit.
  const Vec3 origin = holder.CenterPosition();
  const DamageSettings& damage = boundWeapon->GetDamageSettings();
  for (const Collider* collider :
       Physics::OverlapSphere(origin, damage.maxRadius, ~LayerManager::IgnoreRaycastMask())) {
    BaseHealthController* target = GetTarget(*collider);
    // The sphere is centered on the holder, so its own health turns up among the results and must
    // be skipped.
    if (target == nullptr || target == &holder.GetCharacterHealth()) continue;
    // Reach, sector and damage all use this nearest point, so a large target can be hit by its
    // edge while its center is out of range.
    const Vec3 closest = collider->ClosestPoint(origin);
    if (!IsInReach(origin, closest, damage.maxRadius) || !IsInSector(holder, origin, closest)) {
      continue;
    }
    target->Hit(damage.DamageAt(Distance(origin, closest)), &holder);
    isVfxShouldSpawn = true;
  }

  activeWeaponElement = (activeWeaponElement + 1) % boundWeapon->Elements().size();
  // A swing that hits nothing costs the full cooldown too, and also moves on to the next element.
  currentDelayBetweenAttacks = delayBetweenAttacks;
}

bool PeriodicSectorAttack::IsInReach(Vec3 origin, Vec3 point, float reach) {
  // A body pressed into the target leaves a ray no way to go, and nothing can stand between them.
  if (Approximately(origin, point)) return true;
  return Physics::Raycast(origin, point - origin, reach).has_value();
}

// Heights are flattened away. An attackAngle of 90 accepts points less than 45 degrees to either
// side, and one at exactly 45 is out.
bool PeriodicSectorAttack::IsInSector(const Character& holder, Vec3 origin, Vec3 point) const {
  // About the holder's facing, as the origin is its body: the bat turns with its animation.
  return Angle(Flat(holder.Object().Forward()), Flat(point - origin)) < attackAngle / 2;
}

void PeriodicSectorAttack::TryToSpawnVFX() {
  // Reading the flag also clears it, so a swing shows one effect however many targets it hit, and
  // a call after a miss shows none.
  if (!std::exchange(isVfxShouldSpawn, false)) return;
  const WeaponElement& element = *boundWeapon->Elements().at(activeWeaponElement);
  hitEffects.ShowAt(element, vfxPrefab, element.VFXAnchor());
}

}  // namespace holdout
