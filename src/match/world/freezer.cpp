/*
 * Makes the speed factor settable from content; it is 0.5 otherwise.
 */
#include "match/world/freezer.h"

#include "engine/content/fields.h"

namespace holdout {

void Freezer::Describe(Fields<Freezer>& fields) {
  fields.Add("speedFactor", &Freezer::speedFactor);
}

}  // namespace holdout
