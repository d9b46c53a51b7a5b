#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/layers.h"

namespace holdout {

template <class T>
class Fields;

/// Gravity and the collision matrix.
class PhysicsSettings {
 public:
  static void Describe(Fields<PhysicsSettings>& fields);

  Vec3 Gravity() const { return gravity; }
  /// The layers that block, and set off the triggers of, colliders on `layer`.
  LayerMask LayersMeeting(int layer) const;

 private:
  /// Two groups of layers that pass through each other.
  struct Exemption {
    static void Describe(Fields<Exemption>& fields);

    LayerMask layers;
    LayerMask from;
  };

  Vec3 gravity{0, -9.81f, 0};
  std::vector<Exemption> apart;
};

}  // namespace holdout
