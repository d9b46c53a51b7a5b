/*
 * Each update pushes every remaining bone before counting down its time, so even a duration of 0
 * gives one push.
 */
#include "characters/ragdoll/ragdoll_simulation.h"

#include "engine/physics/rigid_body.h"

namespace holdout {

void RagdollSimulation::Update(float deltaTime) {
  for (BoneInfo& info : simulationInfos) {
    info.boneBody->AddForce(info.forceVector, info.forceMode);
    info.impactDuration -= deltaTime;
  }
  // Modes other than Force are dropped after a single push, whatever their duration.
  std::erase_if(simulationInfos, [](const BoneInfo& info) {
    return info.forceMode != ForceMode::Force || info.impactDuration <= 0;
  });
}

}  // namespace holdout
