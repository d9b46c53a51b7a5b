#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// Undoes the mirroring of a box collider's object, once, when it is created.
class ExtendedBoxCollider final : public Component {
 private:
  void OnCreate() override {
    const Vec3 world = Object().WorldScale();
    const Vec3 signs{Sign(world.x), Sign(world.y), Sign(world.z)};
    Object().SetLocalScale(Object().LocalScale() * signs);
  }
};

}  // namespace holdout
