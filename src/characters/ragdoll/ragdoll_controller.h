#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "characters/ragdoll/ragdoll_settings.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Animator;
class CharacterController;

/// Hands a dead character's body over to physics, throws it, and lets passers-by kick it.
class RagdollController final : public BaseBehaviour {
 public:
  using Bone = RagdollBone;

  struct BoneBinding {
    static void Describe(Fields<BoneBinding>& fields);

    Bone boneType = Bone::Pelvis;
    Ref<RigidBody> boneBody;
    Ref<Collider> boneCollider;  ///< By default the one on the body's object.
  };

  static void Describe(Fields<RagdollController>& fields);

  /// The animator and the mover, where given, are switched the other way.
  void SetRagdollEnabled(bool isEnabled, Animator* animator, CharacterController* mover);
  void ApplyDirectionImpulse(Vec3 direction, WeaponType weaponType, bool isKilledByZone);
  void ApplyForce(Vec3 force, Bone bone, ForceMode forceMode);
  void RestoreStartPose();

  /// The best fit for the weapon and the side of the hit; null when there is none at all.
  const RagdollConfig* GetRagdollConfig(WeaponType weaponType, Vec3 hitDirection) const;
  /// Throws for a bone without a binding.
  RigidBody& GetBodyBone(Bone bone) const;
  /// All shotguns throw alike.
  static WeaponType CheckWeaponType(WeaponType weaponType);

 private:
  struct BonePose {
    Ref<SceneObject> bone;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;

  void RecordPoseBelow(const SceneObject& parent);
  const RagdollConfig* PickConfig(WeaponType weaponType,
                                  std::optional<RagdollConfig::SideTypes> side) const;

  std::vector<BoneBinding> boneBindings;
  std::shared_ptr<CharacterRagdollSettings> characterRagdollSettings;

  std::optional<RagdollSimulation> activeSimulation;
  std::vector<BonePose> startTransformsPose;
  const RagdollConfig* defaultRagdollConfig = nullptr;  ///< Owned by the settings.
  float timeFromLastForce = std::numeric_limits<float>::lowest();
};

}  // namespace holdout
