/*
 * Draws progress as a radial fill, clamped to 0 to 1, and sets the disc's angles anew in each late
 * update.
 */
#include "gui/widgets/ground_timer.h"

#include "core/rendering/mesh_filter_extention.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {

void GroundTimer::Describe(Fields<GroundTimer>& fields) {
  fields.Add("timerMeshFilter", &GroundTimer::timerMeshFilter).Required();
  fields.Add("timerStartAngle", &GroundTimer::timerStartAngle);
}

void GroundTimer::SetProgress(float value) {
  progress = Clamp01(value);
  // The mesh is given the part to leave out: a progress of 0.25 leaves out three quarters, and 0
  // the whole disc.
  const float leftOut = (1 - progress) * MeshFilterExtention::K_SPE_FULL_FILL_VALUE;
  MeshFilterExtention::SetRadialFillAmount(*timerMeshFilter, leftOut, true, 1);
}

void GroundTimer::SetVisibility(bool visible) {
  if (!visible) SetProgress(0);
}

void GroundTimer::OnLateUpdate() {
  timerMeshFilter->Object().SetEulerAngles({0, timerStartAngle, 0});
}

}  // namespace holdout
