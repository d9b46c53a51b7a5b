#pragma once

#include <functional>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

class CanvasGroup;
class Image;

/// Plays a curve once on request, as a counter does when its value changes.
class BaseBounce : public BaseBehaviour {
 public:
  static void Describe(Fields<BaseBounce>& fields);

  /// A running bounce goes on from where it is, and only the newest callback is called at its end.
  void Bounce(std::function<void()> onEnd = {});
  bool IsBouncing() const { return isBouncing; }

 protected:
  /// `progress` runs from 0 to a little past 1.
  virtual void ApplyBounce(float /*progress*/) {}
  /// The component's own object, unless another is authored.
  SceneObject& BounceTransform() const { return bounceTransform ? *bounceTransform : Object(); }

 private:
  void OnUpdate() override { CheckBounce(CustomDeltaTime()); }
  void CheckBounce(float deltaTime);

  Ref<SceneObject> bounceTransform;
  float bounceTime = 0;

  bool isBouncing = false;
  float currentTime = 0;
  std::function<void()> callback;
};

/// Moves an object in x and y about the place where it was created.
class PositionBounce : public BaseBounce {
 public:
  static void Describe(Fields<PositionBounce>& fields);

 protected:
  void OnCreate() override;

 private:
  void ApplyBounce(float progress) override;

  Curve xCurve;
  Curve yCurve;

  Vec2 initialLocalPosition{0};
};

/// A `PositionBounce` that starts by itself and never ends.
class LoopPositionBounce final : public PositionBounce {
 private:
  void OnCreate() override;
  void LoopBounce();
};

class ScaleBounce final : public BaseBounce {
 public:
  static void Describe(Fields<ScaleBounce>& fields);

 private:
  void ApplyBounce(float progress) override;

  Curve bounceCurve;
};

class OpacityBounce final : public BaseBounce {
 public:
  static void Describe(Fields<OpacityBounce>& fields);

 private:
  void ApplyBounce(float progress) override;

  Curve bounceCurve;
  Ref<Image> image;
};

class CanvasOpacityBounce final : public BaseBounce {
 public:
  static void Describe(Fields<CanvasOpacityBounce>& fields);

 private:
  void ApplyBounce(float progress) override;

  Curve bounceCurve;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace holdout
