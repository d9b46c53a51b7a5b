/*
 * Starts the wired bounce animation on pointer down, without waiting for a click or asking the
 * chest's state.
 */
#include "progression/chests/views/chest_bounce.h"

#include "core/motion/bounce.h"
#include "engine/content/fields.h"

namespace holdout {

void ChestBounce::Describe(Fields<ChestBounce>& fields) {
  fields.Add("chestBounceAnimation", &ChestBounce::chestBounceAnimation).Required();
}

void ChestBounce::OnPointerDown(const PointerData&) { chestBounceAnimation->Bounce(); }

}  // namespace holdout
