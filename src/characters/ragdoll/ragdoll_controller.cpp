/*
 * While the ragdoll is off, the bone bodies are kinematic and their colliders disabled;
 * SetRagdollEnabled reverses both and switches the animator and mover the opposite way.
 * ApplyDirectionImpulse then picks a config by weapon and side, turns its forces along the hit and
 * stores them as activeSimulation, which OnUpdate advances until it is used up. Kicks from passing
 * characters bypass the simulation and push the pelvis directly. RestoreStartPose puts back the
 * pose recorded in OnCreate.
 */
#include "characters/ragdoll/ragdoll_controller.h"

#include <fmt/core.h>

#include <stdexcept>

#include "characters/character.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

void RagdollController::BoneBinding::Describe(Fields<BoneBinding>& fields) {
  fields.Add("boneType", &BoneBinding::boneType).Required();
  fields.Add("boneBody", &BoneBinding::boneBody).Required();
  fields.Add("boneCollider", &BoneBinding::boneCollider);
}

void RagdollController::Describe(Fields<RagdollController>& fields) {
  fields.Add("boneBindings", &RagdollController::boneBindings).Required();
  fields.Add("characterRagdollSettings", &RagdollController::characterRagdollSettings).Required();
}

void RagdollController::OnCreate() {
  BaseBehaviour::OnCreate();
  // No animator or mover is passed, so those two keep their state while the bones are made
  // kinematic.
  SetRagdollEnabled(false, nullptr, nullptr);
  defaultRagdollConfig = PickConfig(WeaponType::None, RagdollConfig::SideTypes::front);
  RecordPoseBelow(Object());
}

// Poses are local and cover everything below the controller's object but not that object itself,
// so restoring them does not move the body in the world.
void RagdollController::RecordPoseBelow(const SceneObject& parent) {
  for (SceneObject* bone : parent.Children()) {
    startTransformsPose.push_back(
        {bone, bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    RecordPoseBelow(*bone);
  }
}

// Only the pose is put back; making the bones kinematic again is left to SetRagdollEnabled.
void RagdollController::RestoreStartPose() {
  for (const BonePose& pose : startTransformsPose) {
    if (!pose.bone) continue;
    pose.bone->SetLocalPose(pose.position, pose.rotation);
    pose.bone->SetLocalScale(pose.scale);
  }
}

void RagdollController::SetRagdollEnabled(bool isEnabled, Animator* animator,
                                          CharacterController* mover) {
  if (animator != nullptr) animator->SetEnabled(!isEnabled);
  if (mover != nullptr) mover->SetEnabled(!isEnabled);
  for (BoneBinding& binding : boneBindings) {
    // A collider that was not bound is looked up on the first call and kept. It is used at once,
    // so each body needs one.
    if (!binding.boneCollider) binding.boneCollider = binding.boneBody->GetComponent<Collider>();
    binding.boneCollider->SetEnabled(isEnabled);
    binding.boneBody->SetIsKinematic(!isEnabled);
  }
}

// If a bone is bound twice, the first binding wins.
RigidBody& RagdollController::GetBodyBone(Bone bone) const {
  for (const BoneBinding& binding : boneBindings) {
    if (binding.boneType == bone) return *binding.boneBody;
  }
  throw std::out_of_range(fmt::format("The ragdoll has no bone {}", EnumName(bone)));
}

void RagdollController::ApplyForce(Vec3 force, Bone bone, ForceMode forceMode) {
  GetBodyBone(bone).AddForce(force, forceMode);
}

// Sawed-off types are looked up under another shotgun's type, so a config filed under their own
// type is never chosen by GetRagdollConfig.
WeaponType RagdollController::CheckWeaponType(WeaponType weaponType) {
  const bool isSawedOff =
      weaponType == WeaponType::Sawed_off || weaponType == WeaponType::DualSawed_off;
  return isSawedOff ? WeaponType::Remington_870 : weaponType;
}

const RagdollConfig* RagdollController::GetRagdollConfig(WeaponType weaponType,
                                                         Vec3 hitDirection) const {
  using Side = RagdollConfig::SideTypes;
  // A hit that travels the way the character faces came from behind: forward (0, 0, 1) and hit (0,
  // 0, 1) give a dot product of 1, so back. A hit exactly from the side gives 0 and counts as
  // front.
  const Side side = Dot(hitDirection, Object().Forward()) > 0 ? Side::back : Side::front;
  const WeaponType weapon = CheckWeaponType(weaponType);
  // The right weapon matters more than the right side: the exact match comes first, then the same
  // weapon from either side, then the default, which may be null.
  if (const RagdollConfig* exact = PickConfig(weapon, side)) return exact;
  if (const RagdollConfig* otherSide = PickConfig(weapon, std::nullopt)) return otherSide;
  return defaultRagdollConfig;
}

// Without a side, either one fits. One of the fitting configs is drawn at random, and the raw
// pointer stays valid only as long as the settings hold that config.
const RagdollConfig* RagdollController::PickConfig(
    WeaponType weaponType, std::optional<RagdollConfig::SideTypes> side) const {
  std::vector<const RagdollConfig*> fitting;
  for (const auto& config : characterRagdollSettings->configAssets) {
    if (config->weaponType == weaponType && (!side || config->sideType == *side)) {
      fitting.push_back(config.get());
    }
  }
  return fitting.empty() ? nullptr : Random::Pick(fitting);
}

void RagdollController::ApplyDirectionImpulse(Vec3 direction, WeaponType weaponType,
                                              bool isKilledByZone) {
  const RagdollConfig* config = isKilledByZone ? characterRagdollSettings->zoneKilledConfig.get()
                                               : GetRagdollConfig(weaponType, direction);
  // Without a config there is no new throw, and one already under way goes on.
  if (config == nullptr) return;

  std::vector<RagdollSimulation::BoneInfo> infos = config->CreateRandomSimulationInfo(*this);
  const Quat alongHit = LookRotation(direction);
  // The rotation takes the z axis onto the hit direction, so a force of (0, 0, 50) with a hit
  // along (1, 0, 0) becomes (50, 0, 0).
  for (RagdollSimulation::BoneInfo& info : infos) info.forceVector = alongHit * info.forceVector;
  // A new throw replaces an unfinished one.
  activeSimulation.emplace(std::move(infos));
}

void RagdollController::OnUpdate() {
  if (!activeSimulation) return;
  activeSimulation->Update(CustomDeltaTime());
  if (activeSimulation->IsFinished()) activeSimulation.reset();
}

void RagdollController::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  const CharacterRagdollSettings& settings = *characterRagdollSettings;
  // The ragdoll lies inside its own character, which must not kick itself.
  if (dynamic_cast<Character*>(&other) == nullptr || Object().IsInside(other.Object())) return;
  // timeFromLastForce holds the moment of the last kick. It starts at the lowest float, so the
  // first kick passes this check.
  if (Time::Now() - timeFromLastForce < settings.kickDelay) return;

  // Forward plus up, normalized, points 45 degrees upwards: a kickForce of 110 gives about 78
  // along a level forward and 78 up.
  const Vec3 kick = Normalized(other.Object().Forward() + kUp) * settings.kickForce;
  ApplyForce(kick, Bone::Pelvis, settings.kickForceMode);
  timeFromLastForce = Time::Now();
}

}  // namespace holdout
