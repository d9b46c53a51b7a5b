#pragma once

#include "engine/physics/solver/collider_index.h"
#include "engine/physics/solver/dynamics.h"
#include "engine/system/app_state.h"

namespace holdout {

/// The colliders and rigid bodies of the running application. Games ask `Physics` instead.
class PhysicsWorld {
 public:
  static PhysicsWorld& Current() { return AppState<PhysicsWorld>(); }

  PhysicsWorld();

  /// Moves the free bodies on by one physics step, then reports contacts.
  void Step();

  ColliderIndex& Colliders() { return colliders; }
  Dynamics& Bodies() { return bodies; }
  LayerMask DefaultLayers() const { return defaultLayers; }

 private:
  ColliderIndex colliders;
  Dynamics bodies{colliders};
  LayerMask defaultLayers;
};

}  // namespace holdout
