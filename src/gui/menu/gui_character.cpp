/*
 * Plays idles on a menu model, choosing the next one each time the OnAnimationFinished handler
 * runs.
 */
#include "gui/menu/gui_character.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {

void GUICharacter::Describe(Fields<GUICharacter>& fields) {
  fields.Add("characterAnimator", &GUICharacter::characterAnimator).Required();
  fields.Add("activeAnimationsCount", &GUICharacter::activeAnimationsCount);
  fields.Add("activeIdlePossibility", &GUICharacter::activeIdlePossibility);
  fields.Handler("OnAnimationFinished", &GUICharacter::ActivateIdleAnimation);
}

void GUICharacter::StandOn(SceneObject& anchor) {
  Object().SetParent(&anchor, Keep::LocalPose);
  // This also drops any turn that PlayerCollectionRotator gave the model.
  Object().ResetLocalPose();
}

// Starts at 1 because type 0 is the plain idle.
void GUICharacter::PlayRandomIdleAnimation() { PlayIdle(Random::Range(1, activeAnimationsCount)); }

void GUICharacter::ActivateIdleAnimation() {
  // At 0.2, an even draw from 0 to 1 picks an active idle about one time in five.
  if (activeIdlePossibility > Random::Value()) {
    PlayRandomIdleAnimation();
  } else {
    PlayDefaultIdleAnimation();
  }
}

void GUICharacter::PlayIdle(int idleType) {
  // The trigger marks a repeat of the same idle, which the integer alone would not show.
  characterAnimator->SetTrigger(ParameterId(K_GC_RESTART));
  characterAnimator->SetInteger(ParameterId(K_GC_IDLE_TYPE), idleType);
}

}  // namespace holdout
