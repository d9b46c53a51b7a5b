#pragma once

#include "combat/projectiles/fly_component.h"

namespace holdout {

class LootRotation;

/// The flight of thrown loot, which starts turning on the spot once it has touched down.
class LootFlyComponent final : public FlyComponent {
 public:
  static void Describe(Fields<LootFlyComponent>& fields);

 private:
  void OnHit(SceneObject& body, const RaycastHit& hit) override;

  Ref<LootRotation> lootRotation;
};

}  // namespace holdout
