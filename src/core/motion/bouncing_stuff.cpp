/*
 * Scales a child object by two curves over a set time, one for width and depth and one for height,
 * then sets its scale back to one. `Bounce` only raises a flag, so a call in mid-bounce neither
 * restarts nor prolongs it.
 */
#include "core/motion/bouncing_stuff.h"

#include "engine/content/fields.h"

namespace holdout {

void BouncingStuff::Describe(Fields<BouncingStuff>& fields) {
  fields.Add("bounceTransform", &BouncingStuff::bounceTransform).Required();
  fields.Add("bounceCurveXZ", &BouncingStuff::bounceCurveXZ);
  fields.Add("bounceCurveY", &BouncingStuff::bounceCurveY);
  fields.Add("bounceTime", &BouncingStuff::bounceTime);
}

void BouncingStuff::OnUpdate() {
  if (!isBouncing) return;
  currentTime += CustomDeltaTime();
  const float progress = bounceTime > 0 ? currentTime / bounceTime : 1;
  const float width = bounceCurveXZ.Evaluate(progress);
  const float height = bounceCurveY.Evaluate(progress);
  bounceTransform->SetLocalScale({width, height, width});
  // Moves by half the height gained, which holds the base still for a mesh one unit tall and
  // centred on its origin: a height of 0.6 gives -0.2.
  bounceTransform->SetLocalPosition({0, (height - 1) / 2, 0});
  if (currentTime <= bounceTime) return;

  bounceTransform->SetLocalScale(kOne);
  isBouncing = false;
  currentTime = 0;
}

}  // namespace holdout
