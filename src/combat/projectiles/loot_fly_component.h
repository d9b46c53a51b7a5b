#pragma once

#include "combat/projectiles/fly_component.h"

namespace holdout {

class LootRotation;

/// The flight of thrown loot, which bounces off walls and props, where nobody could reach it, and
/// stops on the ground.
class LootFlyComponent final : public FlyComponent {
 public:
  static void Describe(Fields<LootFlyComponent>& fields);

 private:
  void OnHit(SceneObject& body, const RaycastHit& hit) override;
  void BounceOff(Vec3 normal);

  Ref<LootRotation> lootRotation;
};

}  // namespace holdout
