#pragma once

#include <map>
#include <memory>

#include "engine/math/math.h"

namespace holdout {

class ColliderIndex;
class RigidBody;
struct ColliderEntry;

/// Simulates the rigid bodies that are free. The solver only ever learns of the scenery right
/// around them, and does not run while they all sleep.
class Dynamics {
 public:
  explicit Dynamics(ColliderIndex& colliders);
  ~Dynamics();

  void SetGravity(Vec3 value) { gravity = value; }

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);
  /// Has the body's shape and layer read again before the next step.
  void Rebuild(const RigidBody& body);
  /// The collider is changing its size, layer or owner, or going away.
  void NoteChange(const ColliderEntry& entry);

  void Step(float deltaTime);

 private:
  class Solver;

  ColliderIndex& colliders;
  Vec3 gravity{0};
  std::map<int, RigidBody*> bodies;  ///< By id.
  std::unique_ptr<Solver> solver;    ///< Made for the first body.
};

}  // namespace holdout
