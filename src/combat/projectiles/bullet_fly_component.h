#pragma once

#include <memory>

#include "combat/projectiles/fly_component.h"

namespace holdout {

class IBullet;
struct BulletCollisionSettings;

/// A bullet's flight: tells the bullet of the contacts that concern it.
class BulletFlyComponent final : public FlyComponent {
 public:
  static void Describe(Fields<BulletFlyComponent>& fields);

  using FlyComponent::StartFly;
  void StartFly(IBullet& flyingBullet, Vec3 startSpeed);
  void UpdateFly(SceneObject& body, float deltaTime) override;

 private:
  void OnHit(SceneObject& body, const RaycastHit& hit) override;

  std::shared_ptr<BulletCollisionSettings> collisionSettings;
  bool isExplodingOnStop = true;  ///< For straight bullets only.

  Ref<IBullet> bullet;
};

}  // namespace holdout
