/*
 * Counts the triggers with a `LocationTriggerHider` that the local player is in, and has the
 * camera zoom while there are some.
 */
#include "characters/visibility/character_zoom.h"

#include "characters/character.h"
#include "match/camera/transform_follower.h"
#include "match/world/location_trigger_hider.h"

namespace holdout {

void CharacterZoom::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) { Count(other, 1); }

void CharacterZoom::CustomOnTriggerExit(BaseBehaviour& other, Collider*) { Count(other, -1); }

void CharacterZoom::Count(const BaseBehaviour& other, int change) {
  if (!character->IsLocalPlayer() || other.GetComponent<LocationTriggerHider>() == nullptr) return;
  triggerCount += change;
  // Counting keeps the zoom on where triggers overlap: entering two and leaving one gives 1, still
  // zoomed. A negative count leaves `isZoomed` as it was.
  if (triggerCount >= 0) isZoomed = triggerCount > 0;
  if (TransformFollower* camera = character->GetTransformFollower()) {
    camera->SwitchInitialZoom(isZoomed);
  }
}

}  // namespace holdout
