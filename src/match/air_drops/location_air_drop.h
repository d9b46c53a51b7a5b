#pragma once

#include "core/entities/entity.h"
#include "engine/scene/layers.h"

namespace holdout {

class Animator;
class LootCrate;
class ParticleSystem;
class Renderer;

/// A crate under a parachute. It crushes whoever it lands on, and is then a crate like any other.
/// The registry lists it from the start, and also once it has been opened.
class LocationAirDrop final : public Entity {
 public:
  static void Describe(Fields<LocationAirDrop>& fields);

  bool IsFlying() const { return isFlying; }
  /// Seconds to come down that far.
  float FallTime(float height) const { return height / dropSpeed; }
  LootCrate& GetLootCrate() const { return *lootCrate; }

  void StopFlying(Vec3 end);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void Fall();
  void FadeParachute();

  float dropSpeed = 4;
  LayerMask layerMask;  ///< What it lands on, or crushes.
  Vec3 boxCastExtent{0.5f, 0.5f, 0.5f};
  Ref<ParticleSystem> landingVFX;
  Ref<ParticleSystem> smookeVFX;
  Ref<Animator> animator;
  Ref<Renderer> parachuteRenderer;
  Ref<SceneObject> landingVFXRoot;
  Ref<SceneObject> smookeVFXRoot;

  Ref<LootCrate> lootCrate;
  Ref<ParticleSystem> landingEffect;
  Ref<ParticleSystem> smookeEffect;
  bool isFlying = true;
};

}  // namespace holdout
