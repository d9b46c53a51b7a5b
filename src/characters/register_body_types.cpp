/*
 * Adds the character's body parts, ragdoll content and animation state callbacks to the given
 * registry.
 */
#include "characters/register_types.h"

#include "characters/air/glider.h"
#include "characters/animation/character_hair.h"
#include "characters/animation/state_callbacks.h"
#include "characters/character_skeleton.h"
#include "characters/disguise/box.h"
#include "characters/effects/vfx.h"
#include "characters/ragdoll/ragdoll_controller.h"
#include "engine/content/fields.h"

namespace holdout {

void RegisterCharacterBodyTypes(TypeRegistry& types) {
  types.Add<CharacterSkeleton, CharacterHair, Glider, Box, VFX>();
  // BoneBinding and BoneSetup have a Describe of their own but are not listed, since they occur
  // only as elements of the boneBindings and boneSetups fields.
  types.Add<RagdollController, RagdollConfig, CharacterRagdollSettings>();
  types.Add<CurrentAnimationLength, InitialAimState, OnExitAiming, OnExitIdleState,
            OnStartHidingWeaponAnimation, OnFinishHidingWeaponAnimation, OnBazookaReload,
            OnAnimatorRotatingEnd>();
}

}  // namespace holdout
