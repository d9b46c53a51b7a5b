/*
 * Lowers a crate by physics steps until a box sweep meets something to land on, harming characters
 * on the way. Landing deploys and enables the loot crate, plays the effects and triggers the
 * animator. From then on the steps copy the animator's opacity to the parachute until it is gone.
 */
#include "match/air_drops/location_air_drop.h"

#include "characters/animation/animation_parameters.h"
#include "characters/health/character_health.h"
#include "combat/loot/crates/loot_crate.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kCrushDamage = 999;
/// The sweep starts this far below the crate's origin.
constexpr float kSweepOffset = 0.02f;

// Returns null without a prefab, so the effects are optional and must be checked before they are
// played.
ParticleSystem* MakeEffect(const ParticleSystem* prefab, SceneObject* root) {
  if (prefab == nullptr) return nullptr;
  ParticleSystem& effect = Instantiate(*prefab, root);
  effect.Object().SetLocalPosition(kZero);
  return &effect;
}

}  // namespace

void LocationAirDrop::Describe(Fields<LocationAirDrop>& fields) {
  Entity::Describe(fields);
  fields.Add("dropSpeed", &LocationAirDrop::dropSpeed);
  fields.Add("layerMask", &LocationAirDrop::layerMask);
  fields.Add("boxCastExtent", &LocationAirDrop::boxCastExtent);
  fields.Add("landingVFX", &LocationAirDrop::landingVFX);
  fields.Add("smookeVFX", &LocationAirDrop::smookeVFX);
  fields.Add("animator", &LocationAirDrop::animator).Required();
  fields.Add("parachuteRenderer", &LocationAirDrop::parachuteRenderer).Required();
  fields.Add("landingVFXRoot", &LocationAirDrop::landingVFXRoot);
  fields.Add("smookeVFXRoot", &LocationAirDrop::smookeVFXRoot);
}

void LocationAirDrop::OnCreate() {
  lootCrate = GetComponent<LootCrate>();
  landingEffect = MakeEffect(landingVFX, landingVFXRoot);
  smookeEffect = MakeEffect(smookeVFX, smookeVFXRoot);
}

void LocationAirDrop::OnPhysicsStep() {
  if (isFlying) {
    Fall();
  } else if (parachuteRenderer->IsEnabled()) {
    // The renderer's enabled state is what ends the fade: once it is off, a step does nothing
    // more.
    FadeParachute();
  }
}

void LocationAirDrop::Fall() {
  // The speed is constant, which FallTime relies on: at the default 4, a height of 10 takes 2.5
  // seconds.
  const float step = dropSpeed * Time::FixedDelta();
  const Vec3 from = Position() - Object().Up() * kSweepOffset;
  std::optional<float> wayToLanding;
  // Every hit counts: a victim must not hide the ground, and what the box starts in still stops it.
  for (const RaycastHit& hit :
       Physics::BoxCastAll(from, boxCastExtent, -kUp, kNoRotation, step, layerMask)) {
    // The crate's own colliders lie in the sweep's way and would otherwise stop it in mid-air.
    if (!hit.collider || hit.collider->Object().IsInside(Object())) continue;
    // A character is harmed but never counts as ground, so the crate keeps falling through it.
    if (auto* victim = hit.collider->GetComponentInParent<CharacterHealth>()) {
      victim->ChangeHpAmount(-kCrushDamage);
    } else if (!wayToLanding) {
      wayToLanding = hit.distance;
    }
  }

  // With nothing to land on, the crate moves the whole step; otherwise only as far as the hit, so
  // that it does not sink in.
  Object().SetPosition(Position() - kUp * wayToLanding.value_or(step));
  if (!wayToLanding) return;
  lootCrate->Deploy();
  StopFlying(Position());
}

// Also callable from outside to end the fall at a given point; that path does not deploy the loot
// crate, which Fall does itself beforehand.
void LocationAirDrop::StopFlying(Vec3 end) {
  isFlying = false;
  Object().SetPosition(end);
  if (landingEffect) landingEffect->Play();
  if (smookeEffect) smookeEffect->Play();
  lootCrate->SetEnabled(true);
  animator->SetTrigger(AnimationParameters::LAND);
}

void LocationAirDrop::FadeParachute() {
  const float opacity = animator->GetFloat(AnimationParameters::OPACITY);
  parachuteRenderer->OwnMaterial().SetFloat("_Alpha", opacity);
  if (opacity <= 0) parachuteRenderer->SetEnabled(false);
}

}  // namespace holdout
