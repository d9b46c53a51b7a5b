/*
 * Moves a label between two local offsets along a curve, then deactivates its object and reports
 * the end. The elapsed time doubles as the state: at or beyond the duration the balloon is idle,
 * and presenting it sets the time back to 0.
 */
#include "gui/widgets/world_gui_balloon.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace holdout {

void WorldGUIBalloon::Describe(Fields<WorldGUIBalloon>& fields) {
  fields.Add("balloonText", &WorldGUIBalloon::balloonText).Required();
  fields.Add("motionDuration", &WorldGUIBalloon::motionDuration);
  fields.Add("motionCurve", &WorldGUIBalloon::motionCurve);
}

// A call during a motion restarts it and drops the earlier completion uncalled.
void WorldGUIBalloon::Present(std::string_view text, Vec3 startDelta, Vec3 endDelta,
                              Completion onEnd) {
  balloonText->SetText(text);
  startOffset = startDelta;
  endOffset = endDelta;
  completion = std::move(onEnd);
  Object().ResetLocalPose();
  Object().SetActive(true);
  elapsedTime = 0;
}

void WorldGUIBalloon::HideImmediately() {
  elapsedTime = motionDuration;
  Object().SetActive(false);
}

void WorldGUIBalloon::OnUpdate() {
  if (elapsedTime >= motionDuration) return;
  const float travelled = motionCurve.Evaluate(elapsedTime / motionDuration);
  Object().SetLocalPosition(Lerp(startOffset, endOffset, travelled));
  elapsedTime += CustomDeltaTime();
  if (elapsedTime < motionDuration) return;

  Object().SetActive(false);
  // The completion is taken out before it runs, so it may present this balloon again with a new
  // one.
  if (const Completion onEnd = std::exchange(completion, {})) onEnd(*this);
}

}  // namespace holdout
