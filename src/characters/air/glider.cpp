/*
 * Binds the glider's handles, trails and closing event to its content, and gives its owner the
 * animator and a way to switch the trails off.
 */
#include "characters/air/glider.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/trail_renderer.h"

namespace holdout {

void Glider::Describe(Fields<Glider>& fields) {
  fields.Add("leftHandle", &Glider::leftHandle).Required();
  fields.Add("rightHandle", &Glider::rightHandle).Required();
  // Not required: with no trails listed, DisableTrailRenderers does nothing.
  fields.Add("droplineRenrerers", &Glider::droplineRenrerers);
  fields.Handler("OnAnimationClose", &Glider::OnAnimationClose);
}

Animator* Glider::BoundAnimator() const { return GetComponent<Animator>(); }

void Glider::DisableTrailRenderers() {
  for (TrailRenderer* trail : droplineRenrerers) trail->SetEnabled(false);
}

}  // namespace holdout
