/*
 * Sizes a projector by the height of its own position while dynamic, and holds its rotation fixed.
 */
#include "characters/widgets/shadow.h"

#include "engine/content/fields.h"
#include "engine/effects/projector.h"

namespace holdout {

void Shadow::Describe(Fields<Shadow>& fields) {
  fields.Add("projector", &Shadow::projector).Required();
  fields.Add("activationHeight", &Shadow::activationHeight);
  fields.Add("minSize", &Shadow::minSize);
  fields.Add("maxSize", &Shadow::maxSize);
}

void Shadow::OnUpdate() {
  const float height = Position().y;
  if (isDynamic && height < activationHeight) {
    // With an `activationHeight` of 4, a height of 1 lies 0.75 of the way from `minSize` to
    // `maxSize`.
    projector->SetSize(Lerp(minSize, maxSize, 1 - height / activationHeight));
  }
  // Set on every update, dynamic or not, to undo any turn picked up since the last one.
  projector->Object().SetRotation(AngleAxis(90, kRight));
}

}  // namespace holdout
