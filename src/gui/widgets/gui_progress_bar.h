#pragma once

#include <optional>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Label;
class RectTransform;

/// A bar whose front is as wide as the progress.
class GUIProgressBar : public BaseBehaviour {
 public:
  static void Describe(Fields<GUIProgressBar>& fields);

  /// Without a number, the labels stay as they are.
  virtual void SetProgress(float newProgress, std::optional<float> number = {});
  float Progress() const { return progress; }

 protected:
  RectTransform& FrontBar() const { return *frontBarTransform; }

 private:
  Ref<RectTransform> frontBarTransform;
  Ref<Label> value;         ///< Optional.
  Ref<Label> valueOutline;  ///< Optional.

  float progress = 0;
  float initialWidth = 0;
};

/// The magazine bar: one kit for each attack, uncovered by a mask.
class GUIProgressBarWithKits final : public GUIProgressBar {
 public:
  static void Describe(Fields<GUIProgressBarWithKits>& fields);

  /// Cuts the bar into that many kits, 1 or more, and starts to empty it.
  void Initialize(int kitsNumber);

  // These slide to the new width.
  void Reset(float share) { SlideTo(initialMaxWidth * share); }
  void ConsumeKit();
  void ConsumeAllKits() { SlideTo(0); }

  // These jump.
  void FillKits(float share);
  void FillAllKits() { FillKits(1); }

  void SetRectWidth(float width);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SlideTo(float width);

  Ref<RectTransform> mask;
  Ref<SceneObject> kitImage;
  float kitSpeed = 1;  ///< Kits per second.

  std::vector<Ref<SceneObject>> kits;
  float initialMaxWidth = 0;
  float kitWidth = 0;
  float targetWidth = 0;
  float currentWidth = 0;
  bool dirty = false;
};

}  // namespace holdout
