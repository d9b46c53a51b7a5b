#pragma once

#include <memory>
#include <vector>

#include "characters/ragdoll/ragdoll_simulation.h"
#include "combat/weapons/weapon_type.h"

namespace holdout {

class RagdollController;
template <class T>
class Fields;

enum class RagdollBone {
  Pelvis = 0,
  HipsL = 1,
  HipsR = 2,
  KneeL = 3,
  KneeR = 4,
  ArmL = 5,
  ArmR = 6,
  ElbowL = 7,
  ElbowR = 8,
  Spine = 9,
  Head = 10,
};

/// One way of being thrown by a killing hit.
struct RagdollConfig {
  enum class SideTypes { front = 0, back = 1 };

  /// Forces are given with z along the hit; each throw picks between low and high.
  struct BoneSetup {
    static void Describe(Fields<BoneSetup>& fields);

    RagdollBone bone = RagdollBone::Pelvis;
    Vec3 forceVectorLo = kZero;
    Vec3 forceVectorHi = kZero;
    ForceMode forceMode = ForceMode::Force;
    float impactDurationLo = 0;
    float impactDurationHi = 0;
  };

  static void Describe(Fields<RagdollConfig>& fields);

  std::vector<RagdollSimulation::BoneInfo> CreateRandomSimulationInfo(
      const RagdollController& requester) const;

  WeaponType weaponType = WeaponType::None;  ///< `None` serves for any weapon.
  SideTypes sideType = SideTypes::front;
  std::vector<BoneSetup> boneSetups;
};

/// The ragdolls that a body falls into, and how passers-by kick it.
struct CharacterRagdollSettings {
  static void Describe(Fields<CharacterRagdollSettings>& fields);

  std::vector<std::shared_ptr<RagdollConfig>> configAssets;
  std::shared_ptr<RagdollConfig> zoneKilledConfig;  ///< For any death without a killer.
  float kickForce = 110;
  ForceMode kickForceMode = ForceMode::Impulse;
  float kickDelay = 0.5f;  ///< Seconds between kicks.
};

}  // namespace holdout
