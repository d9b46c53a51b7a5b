/*
 * Derives one side from the other, or both from the parent, to hold width over height at the
 * ratio.
 */
#include "engine/ui/layout/aspect_ratio_fitter.h"

#include "engine/content/fields.h"

namespace holdout {

void AspectRatioFitter::Describe(Fields<AspectRatioFitter>& fields) {
  fields.Add("mode", &AspectRatioFitter::mode);
  fields.Add("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::SetAspectRatio(float value) {
  aspectRatio = value;
  Apply();
}

void AspectRatioFitter::Apply() {
  // A ratio that is zero, negative, infinite or not a number leaves the rectangle alone.
  if (applying || !IsEnabled() || !std::isfinite(aspectRatio) || aspectRatio <= 0) return;
  applying = true;
  RectTransform& rect = GetRectTransform();
  if (mode == Mode::WidthControlsHeight) {
    rect.SetHeight(rect.Width() / aspectRatio);
  } else if (mode == Mode::HeightControlsWidth) {
    rect.SetWidth(rect.Height() * aspectRatio);
  } else if (const RectTransform* parent = rect.Parent()) {
    // The widths at which it would fill the parent across and in height. A parent of 400 by 300 at
    // ratio 2 gives 400 and 600: fitting makes 400 by 200, enveloping 600 by 300.
    const Vec2 widths(parent->Width(), parent->Height() * aspectRatio);
    const float width =
        mode == Mode::FitInParent ? std::min(widths.x, widths.y) : std::max(widths.x, widths.y);
    // Stretched, it hears of every change of the parent's size.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    rect.SetSize({width, width / aspectRatio});
  }
  applying = false;
}

}  // namespace holdout
