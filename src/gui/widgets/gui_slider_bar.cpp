/*
 * Maps a progress share onto sliders that never sink below a small stub. In the variant with a
 * back slider, the front moves at once through the base class, while the per-frame update brings
 * the back one down after a delay. Both use one mapping, so equal progress gives them equal
 * values.
 */
#include "gui/widgets/gui_slider_bar.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace holdout {

void GUISliderBar::Describe(Fields<GUISliderBar>& fields) {
  fields.Add("slider", &GUISliderBar::slider).Required();
  fields.Add("textValue", &GUISliderBar::textValue);
  fields.Add("minVisualProgress", &GUISliderBar::minVisualProgress);
}

void GUISliderBar::SetProgress(float progress, float value) {
  SetSliderProgress(*slider, progress);
  // The cast drops the fraction: 0.6 shows as 0.
  if (textValue) textValue->SetText(std::to_string(static_cast<int>(value)));
}

// With the default minimum, progress 0 gives 0.112 and 0.5 gives 0.112 + 0.888 * 0.5 = 0.556.
void GUISliderBar::SetSliderProgress(Slider& target, float progress) const {
  target.SetValue(Lerp(minVisualProgress, 1, progress));
}

void GUISliderBarWithBackEffect::Describe(Fields<GUISliderBarWithBackEffect>& fields) {
  GUISliderBar::Describe(fields);
  fields.Add("backSlider", &GUISliderBarWithBackEffect::backSlider).Required();
  fields.Add("delay", &GUISliderBarWithBackEffect::delay);
  fields.Add("speed", &GUISliderBarWithBackEffect::speed);
}

void GUISliderBarWithBackEffect::SetProgress(float progress, float value) {
  GUISliderBar::SetProgress(progress, value);
  targetBackSliderProgress = progress;
  // The delay starts over only if the back bar was at rest; a further loss during the wait or the
  // slide joins the one under way.
  if (!std::exchange(shouldSlide, true)) currentTime = 0;

  // A gain is hidden behind the front anyway; catching up lets the next loss show in full.
  currentBackSliderProgress = std::max(currentBackSliderProgress, progress);
  SetSliderProgress(*backSlider, currentBackSliderProgress);
}

void GUISliderBarWithBackEffect::OnUpdate() {
  if (!shouldSlide) return;
  currentTime += CustomDeltaTime();
  if (currentTime <= delay) return;

  currentBackSliderProgress =
      MoveTowards(currentBackSliderProgress, targetBackSliderProgress, speed * CustomDeltaTime());
  SetSliderProgress(*backSlider, currentBackSliderProgress);
  // The exact comparison can end the slide because MoveTowards stops on the target, not past it.
  shouldSlide = currentBackSliderProgress != targetBackSliderProgress;
}

}  // namespace holdout
