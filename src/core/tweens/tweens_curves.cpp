/*
 * Keeps a list of named curves and rounds the ends of a curve. Lookups by name go through
 * `FindCurve`, which sees only stored curves. The straight line is not stored by this code:
 * `GetCurve` and `IdList` supply it themselves.
 */
#include "core/tweens/tweens_curves.h"

#include "engine/content/fields.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr const char* kDefaultId = "default";

}  // namespace

void CurvesData::Describe(Fields<CurvesData>& fields) {
  fields.Add("id", &CurvesData::id);
  fields.Add("curve", &CurvesData::curve);
}

void TweensCurves::Describe(Fields<TweensCurves>& fields) {
  fields.Add("curves", &TweensCurves::curves);
}

TweensCurves& TweensCurves::Instance() { return AppState<TweensCurves>(); }

const CurvesData* TweensCurves::FindCurve(const std::string& id) const {
  const auto found = std::ranges::find(curves, id, &CurvesData::id);
  // The pointer leads into `curves`, so it holds only until the next `AddCurve`, which may move
  // the elements.
  return found != curves.end() ? &*found : nullptr;
}

// With "jump" and "jump_new" stored, another "jump" becomes "jump_new_new". "default" needs its
// own test because `IsCurveExists` knows only stored curves.
void TweensCurves::AddCurve(std::string id, const Curve& newCurve) {
  while (id == kDefaultId || IsCurveExists(id)) id += "_new";
  curves.push_back({std::move(id), newCurve});
}

std::optional<Curve> TweensCurves::GetCurve(const std::string& id) const {
  if (const CurvesData* found = FindCurve(id)) return found->curve;
  if (id == kDefaultId) return CurvesData::Identity();
  return std::nullopt;
}

std::vector<std::string> TweensCurves::IdList() const {
  std::vector<std::string> ids{kDefaultId};
  for (const CurvesData& data : curves) ids.push_back(data.id);
  return ids;
}

// RoundTo(0.625, 0.25) takes 2.5 steps to 2 and gives 0.5. `step` must not be 0.
float AnimationCurveExtention::RoundTo(float x, float step) {
  return std::nearbyint(x / step) * step;
}

void AnimationCurveExtention::RoundEdges(Curve& curve, float startTime, float endTime,
                                         float yStep) {
  // A single key would be both first and last, and cannot have two times.
  if (curve.keys.size() < 2) return;
  // Inner keys stay where they are, so their times must already lie between the two new ones.
  curve.keys.front().time = startTime;
  curve.keys.back().time = endTime;
  for (Curve::Key* key : {&curve.keys.front(), &curve.keys.back()}) {
    key->value = RoundTo(key->value, yStep);
  }
}

}  // namespace holdout
