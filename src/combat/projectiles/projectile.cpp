/*
 * Carries a bullet from launch to its return to the pool. Launch copies the range and the damage
 * settings from the weapon, places the object and starts the flight component; Advance then moves
 * it once per call and reports whether the object is still active. The flying effect is pooled
 * separately, and the pointer to it is cleared by the effect's own callback or by OnReturnToPool.
 */
#include "combat/projectiles/projectile.h"

#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "combat/damage/damage_component.h"
#include "combat/projectiles/bullet_fly_component.h"
#include "combat/weapons/i_weapon.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/effects/trail_renderer.h"

namespace holdout {

void Projectile::Describe(Fields<Projectile>& fields) {
  fields.Add("flyComponent", &Projectile::flyComponent).Required();
  fields.Add("flyVFXPrefab", &Projectile::flyVFXPrefab);
  fields.Add("flyVFXAnchor", &Projectile::flyVFXAnchor);
}

void Projectile::OnCreate() {
  damageComponent = GetComponent<DamageComponent>();
  for (TrailRenderer* trail : GetComponentsInChildren<TrailRenderer>()) trails.emplace_back(trail);
}

Character* Projectile::OwningCharacter() const { return dynamic_cast<Character*>(owner.Get()); }

void Projectile::Launch(Vec3 start, Quat rotation, Vec3 velocity, const IWeapon& weapon) {
  distance = weapon.GetBulletFlySettings().distance;
  if (damageComponent) damageComponent->SetDamageSettings(weapon.GetDamageSettings());
  Object().SetPose(start, rotation);
  // The trails are cleared after the move, or a reused bullet would draw a streak from its last
  // position to the new start.
  ClearTrails();

  flyComponent->StartFly(*this, velocity);
  // StartFly may already have ended the flight, and a bullet that is back in its pool must not
  // pick up a new effect.
  if (Object().IsActive() && !flyComponent->IsSleep()) ShowFlyVFX();
}

bool Projectile::Advance() {
  flyComponent->UpdateFly(Object(), CustomDeltaTime());
  return Object().IsActive();
}

void Projectile::ShowFlyVFX() {
  if (!flyVFXPrefab) return;
  flyVFX = VFX::Pop(*flyVFXPrefab, flyVFXAnchor ? flyVFXAnchor.Get() : &Object());
  flyVFX->Show(true, [self = Ref(this)](VFX&) {
    if (self) self->flyVFX = nullptr;
  });
}

void Projectile::StopFlyVFX() {
  if (flyVFX) flyVFX->Stop();
}

void Projectile::OnReturnToPool() {
  if (VFX* effect = std::exchange(flyVFX, nullptr)) {
    effect->Stop();
    ObjectPoolHelper::ReturnToPool(effect->Object());
  }
  ClearTrails();
}

void Projectile::ClearTrails() {
  for (TrailRenderer* trail : trails) {
    if (trail != nullptr) trail->Clear();
  }
}

}  // namespace holdout
