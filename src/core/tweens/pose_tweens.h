#pragma once

#include "core/tweens/tweener.h"

namespace holdout {

/// A tween of the local pose of its own object, or of another that is authored.
class TargetedTweener : public Tweener {
 public:
  static void Describe(Fields<TargetedTweener>& fields);

  SceneObject& TargetTransform() const { return targetTransform ? *targetTransform : Object(); }
  void SetTargetTransform(SceneObject* value) { targetTransform = value; }

 private:
  Ref<SceneObject> targetTransform;
};

/// Turns between two sets of Euler angles, so it can go the long way round.
class TweenRotation final : public TargetedTweener {
 public:
  static void Describe(Fields<TweenRotation>& fields);
  /// Starts turning the object from where it is.
  static TweenRotation& SetRatation(SceneObject& node, Vec3 rotation, float seconds);

  Vec3 CurrentRotation() const { return TargetTransform().LocalEulerAngles(); }

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  Vec3 beginRotation = kZero;
  Vec3 endRotation = kOne;
};

class TweenScale final : public TargetedTweener {
 public:
  static void Describe(Fields<TweenScale>& fields);
  /// Starts scaling the object from what it is.
  static TweenScale& SetScale(SceneObject& node, Vec3 scale, float seconds);

  Vec3 CurrentScale() const { return TargetTransform().LocalScale(); }
  void SetBeginScale(Vec3 value) { beginScale = value; }
  void SetEndScale(Vec3 value) { endScale = value; }

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  Vec3 beginScale = kZero;
  Vec3 endScale = kOne;
};

/// Carries its object from the world pose of one object to that of another.
class TweenTransform final : public Tweener {
 public:
  static void Describe(Fields<TweenTransform>& fields);
  /// Starts closing in on the target: each step covers the factor's share of the way left.
  static TweenTransform& SetTransform(SceneObject& node, SceneObject& target, float seconds);

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  bool ignoreZ = false;
  bool ignoreRotation = false;
  Ref<SceneObject> beginTransform;
  Ref<SceneObject> endTransform;
};

}  // namespace holdout
