/*
 * Describes the ragdoll content and turns a config into the concrete forces of one throw.
 * CreateRandomSimulationInfo resolves each bone through the requesting RagdollController, which
 * afterwards turns the forces along the hit and runs them.
 */
#include "characters/ragdoll/ragdoll_settings.h"

#include "characters/ragdoll/ragdoll_controller.h"
#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"
#include "engine/system/random.h"

namespace holdout {

void RagdollConfig::BoneSetup::Describe(Fields<BoneSetup>& fields) {
  fields.Add("bone", &BoneSetup::bone).Required();
  fields.Add("forceVectorLo", &BoneSetup::forceVectorLo);
  fields.Add("forceVectorHi", &BoneSetup::forceVectorHi);
  fields.Add("forceMode", &BoneSetup::forceMode);
  fields.Add("impactDurationLo", &BoneSetup::impactDurationLo);
  fields.Add("impactDurationHi", &BoneSetup::impactDurationHi);
}

void RagdollConfig::Describe(Fields<RagdollConfig>& fields) {
  fields.Add("weaponType", &RagdollConfig::weaponType);
  fields.Add("sideType", &RagdollConfig::sideType);
  fields.Add("boneSetups", &RagdollConfig::boneSetups);
}

std::vector<RagdollSimulation::BoneInfo> RagdollConfig::CreateRandomSimulationInfo(
    const RagdollController& requester) const {
  std::vector<RagdollSimulation::BoneInfo> infos;
  for (const BoneSetup& setup : boneSetups) {
    // One draw blends the whole vector, so the force lies on the line between both ends: from (0,
    // 0, 10) to (0, 4, 30), a draw of 0.5 gives (0, 2, 20). The duration has a draw of its own.
    // GetBodyBone throws if the controller has no binding for the bone, and then no throw starts.
    infos.push_back({
        .boneBody = requester.GetBodyBone(setup.bone),
        .forceVector = Lerp(setup.forceVectorLo, setup.forceVectorHi, Random::Value()),
        .forceMode = setup.forceMode,
        .impactDuration = Lerp(setup.impactDurationLo, setup.impactDurationHi, Random::Value()),
    });
  }
  return infos;
}

void CharacterRagdollSettings::Describe(Fields<CharacterRagdollSettings>& fields) {
  using Self = CharacterRagdollSettings;
  fields.Add("configAssets", &Self::configAssets);
  // This may stay unset; ApplyDirectionImpulse then returns without throwing the body.
  fields.Add("zoneKilledConfig", &Self::zoneKilledConfig);
  fields.Add("kickForce", &Self::kickForce);
  fields.Add("kickForceMode", &Self::kickForceMode);
  fields.Add("kickDelay", &Self::kickDelay);
}

}  // namespace holdout
