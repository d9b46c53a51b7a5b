/*
 * Records where the object has been and draws a band back through those marks. The late update
 * adds marks at the back and drops old ones from the front; `Submit` walks them from newest to
 * oldest, turning age into progress.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  RibbonRenderer::Describe(fields);
  fields.Add("time", &TrailRenderer::time);
  fields.Add("minDistance", &TrailRenderer::minDistance);
}

void TrailRenderer::Clear() { marks.clear(); }

void TrailRenderer::OnDisable() {
  // Without clearing, a trail enabled again elsewhere would stretch back to its old place.
  RibbonRenderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const float now = Time::Now();
  const Vec3 position = Position();
  if (marks.empty() || Distance(marks.back().position, position) >= minDistance) {
    marks.push_back({position, now});
  }
  // One expired mark stays, for the tail to shrink away from.
  while (marks.size() > 1 && now - marks[1].time >= time) marks.erase(marks.begin());
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds{Position()};
  for (const Mark& mark : marks) bounds.Encapsulate(mark.position);
  return Widened(bounds);
}

void TrailRenderer::Submit(DrawList& list) {
  const float now = Time::Now();
  // The band starts at the object itself, as the newest mark may lie almost `minDistance` behind.
  std::vector<Knot> knots{{Position(), 0}};
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    const Knot newer = knots.back();
    // Coinciding knots would give the ribbon no direction to widen across.
    if (Approximately(mark->position, newer.position)) continue;
    const float progress = (now - mark->time) / time;
    if (progress >= 1) {
      // Cuts the tail where age reaches `time`: between progress 0.8 and 1.2 the share is 0.5, so
      // the band ends halfway.
      const float share = InverseLerp(newer.progress, progress, 1);
      knots.push_back({Lerp(newer.position, mark->position, share), 1});
      break;
    }
    knots.push_back({mark->position, progress});
  }
  SubmitRibbon(list, knots);
}

}  // namespace holdout
