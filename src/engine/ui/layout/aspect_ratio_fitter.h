/*
 * Declares a widget that restores its proportions when enabled, resized or given a new ratio.
 */
#pragma once

#include "engine/ui/widget.h"

namespace holdout {

/// Keeps its rectangle in proportion.
class AspectRatioFitter final : public Widget {
 public:
  enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

  static void Describe(Fields<AspectRatioFitter>& fields);

  /// Width over height.
  float AspectRatio() const { return aspectRatio; }
  void SetAspectRatio(float value);

 private:
  void OnEnable() override { Apply(); }
  void OnRectChanged() override { Apply(); }
  void Apply();

  Mode mode = Mode::FitInParent;
  float aspectRatio = 1;

  // True while Apply changes the rectangle, so that an OnRectChanged from within returns at once.
  bool applying = false;
};

}  // namespace holdout
