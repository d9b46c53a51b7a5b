#pragma once

#include <span>

#include "engine/effects/effect_renderer.h"

namespace holdout {

/// Base of lines and trails: a band through points, whose width and colour change along it.
class RibbonRenderer : public EffectRenderer {
 public:
  static void Describe(Fields<RibbonRenderer>& fields);

  Color StartColor() const { return startColor; }
  Color EndColor() const { return endColor; }
  void SetStartColor(Color value) { startColor = value; }
  void SetEndColor(Color value) { endColor = value; }
  void SetColors(Color start, Color end);
  float StartWidth() const { return startWidth; }
  float EndWidth() const { return endWidth; }
  void SetStartWidth(float value) { startWidth = value; }
  void SetEndWidth(float value) { endWidth = value; }
  void SetWidth(float value) { startWidth = endWidth = value; }

 protected:
  struct Knot {
    Vec3 position = kZero;
    float progress = 0;  ///< 0 at the start of the band, 1 at its end.
  };

  void SubmitRibbon(DrawList& list, std::span<const Knot> knots);
  /// Grows the bounds of the knots to those of the band.
  Bounds Widened(Bounds bounds) const;

 private:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = kWhite;
  Color endColor = kWhite;
  bool flat = false;
};

}  // namespace holdout
