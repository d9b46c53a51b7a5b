#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/ref.h"

namespace holdout {

class RigidBody;

/// Applies the forces of one throw of a body, for as long as each lasts.
class RagdollSimulation {
 public:
  struct BoneInfo {
    Ref<RigidBody> boneBody;
    Vec3 forceVector = kZero;
    ForceMode forceMode = ForceMode::Force;
    float impactDuration = 0;  ///< Seconds left; only a continuous force has any use for them.
  };

  explicit RagdollSimulation(std::vector<BoneInfo> infos) : simulationInfos(std::move(infos)) {}

  void Update(float deltaTime);
  bool IsFinished() const { return simulationInfos.empty(); }

 private:
  std::vector<BoneInfo> simulationInfos;
};

}  // namespace holdout
