#pragma once

#include <functional>
#include <string_view>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

class Label;

/// A text that drifts away from its parent and vanishes.
class WorldGUIBalloon final : public BaseBehaviour {
 public:
  using Completion = std::function<void(WorldGUIBalloon&)>;

  static void Describe(Fields<WorldGUIBalloon>& fields);

  void Present(std::string_view text, Vec3 startDelta, Vec3 endDelta, Completion onEnd = {});
  /// The completion is not called.
  void HideImmediately();

 private:
  void OnCreate() override { elapsedTime = motionDuration; }
  void OnUpdate() override;

  Ref<Label> balloonText;
  float motionDuration = 1;  ///< Seconds.
  Curve motionCurve;

  float elapsedTime = 0;
  Vec3 startOffset = kZero;
  Vec3 endOffset = kZero;
  Completion completion;
};

}  // namespace holdout
