#pragma once

#include <optional>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "core/utility/transform_extension.h"

namespace holdout {

class RigidBody;

/// Swaps a whole model for its loose pieces, and clears those away after a while.
class PhysicDissectionController final : public BaseBehaviour {
 public:
  static void Describe(Fields<PhysicDissectionController>& fields);

  SceneObject& NonDissectedRoot() const { return *nonDissectedRoot; }
  SceneObject& DissectedRoot() const { return *dissectedRoot; }

  /// The two values decide how hard the pieces are pushed.
  void RunDissect(float distanceFromEpicenter, float damage);
  void RunDissect();
  /// Makes it whole again.
  void ResetDissect();

 private:
  struct RestingPose {
    Ref<SceneObject> object;
    TransformSnapshot snapshot;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void Record(SceneObject& object);
  void SetIsWhole(bool isWhole);

  Ref<SceneObject> nonDissectedRoot;
  Ref<SceneObject> dissectedRoot;
  float dissapearAwaitDuration = 0;  ///< Seconds that the pieces lie about.

  std::vector<RestingPose> startDissectionSnapshot;
  std::vector<Ref<RigidBody>> dissectionBodies;
  int startDissectedLayer = 0;
  std::optional<float> elapsedDissapearTime;  ///< Empty unless pieces are about.
};

}  // namespace holdout
