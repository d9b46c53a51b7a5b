#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Label;
class Slider;

/// A health or shield bar with its number. It keeps a stub when empty, for its rounded ends.
class GUISliderBar : public BaseBehaviour {
 public:
  static void Describe(Fields<GUISliderBar>& fields);

  virtual void SetProgress(float progress, float value);
  void SetSliderProgress(Slider& target, float progress) const;

 private:
  Ref<Slider> slider;
  Ref<Label> textValue;  ///< Optional.
  float minVisualProgress = 0.112f;
};

/// A second bar trails the first, so that a loss shows as a band that shrinks.
class GUISliderBarWithBackEffect final : public GUISliderBar {
 public:
  static void Describe(Fields<GUISliderBarWithBackEffect>& fields);

  void SetProgress(float progress, float value) override;

 private:
  void OnUpdate() override;

  Ref<Slider> backSlider;
  float delay = 0;  ///< Seconds before each slide.
  float speed = 1;  ///< Whole bars per second.

  float currentTime = 0;
  bool shouldSlide = false;
  float targetBackSliderProgress = 0;
  float currentBackSliderProgress = 0;
};

}  // namespace holdout
