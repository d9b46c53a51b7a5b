/*
 * Turns a hit on a plant into motion alone: the damage amount is ignored, and the sender serves to
 * work out which way the plant shakes.
 */
#include "match/world/plants/waving_health_controller.h"

#include "core/motion/bouncing_stuff.h"
#include "engine/content/fields.h"
#include "match/world/breakables/hit_direction.h"
#include "match/world/plants/waving_stuff.h"

namespace holdout {

void WavingHealthController::Describe(Fields<WavingHealthController>& fields) {
  BaseHealthController::Describe(fields);
  fields.Add("wavingStuff", &WavingHealthController::wavingStuff);
  fields.Add("bouncingStuff", &WavingHealthController::bouncingStuff);
}

// Both fields are optional, so a plant may have either effect, both or neither.
void WavingHealthController::Hitted(float, BaseBehaviour* sender) {
  if (wavingStuff) wavingStuff->Shake(HitDirection(*this, sender));
  if (bouncingStuff) bouncingStuff->Bounce();
}

}  // namespace holdout
