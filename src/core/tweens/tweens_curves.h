#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/curve.h"

namespace holdout {

template <class T>
class Fields;

/// A curve with a name.
struct CurvesData {
  static void Describe(Fields<CurvesData>& fields);

  /// The straight line from (0, 0) to (1, 1).
  static Curve Identity() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }

  std::string id = "<enter id>";
  Curve curve = Identity();

  const Curve::Key& Begin() const { return curve.keys.at(0); }
  const Curve::Key& End() const { return curve.keys.at(curve.keys.size() - 1); }
};

/// A library of tween curves, for tools. "default" always names the straight line.
class TweensCurves {
 public:
  static void Describe(Fields<TweensCurves>& fields);
  static TweensCurves& Instance();

  bool IsCurveExists(const std::string& id) const { return FindCurve(id) != nullptr; }
  const CurvesData* FindCurve(const std::string& id) const;
  /// A name that is taken gets "_new" appended.
  void AddCurve(std::string id, const Curve& newCurve);
  std::optional<Curve> GetCurve(const std::string& id) const;
  std::vector<std::string> IdList() const;

 private:
  std::vector<CurvesData> curves;
};

/// Tidies authored curves so that they start and end on round values.
class AnimationCurveExtention {
 public:
  /// To the nearest multiple of `step`; halves go to the even one.
  static float RoundTo(float x, float step);
  /// Moves the first and the last key to these times, and rounds their values.
  static void RoundEdges(Curve& curve, float startTime, float endTime, float yStep);
};

}  // namespace holdout
