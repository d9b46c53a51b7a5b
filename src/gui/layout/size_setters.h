/*
 * Declares components that adapt their object to the screen when it is created, and a position
 * tween that adapts its end points. SizeSetter decides when the work happens, and its subclasses
 * decide what is resized by overriding UpdateSize. PositionSetter is also the base of the sprite,
 * collider and mask setters, which therefore carry two separate factors, one for the position and
 * one for their component.
 */
#pragma once

#include "core/tweens/tweener.h"
#include "gui/layout/size_helper.h"

namespace holdout {

/// Adapts its object to the screen, once.
class SizeSetter : public Component {
 public:
  static void Describe(Fields<SizeSetter>& fields);

  // Does nothing once the object has been adapted, whether by Init or ForceInit.
  void Init();
  /// Adapts it again.
  void ForceInit();

 protected:
  // Works on the object as it stands, since no original size is stored here.
  virtual void UpdateSize() = 0;

  int roundFloatPreference = SizeHelper::DontRoundFloat;

 private:
  void OnCreate() override { Init(); }

  // Acted on by Init alone; ForceInit leaves the component in place.
  bool destroyAfterInit = false;

  // Never cleared once set, which is what limits Init to one run.
  bool start = false;
};

class ScaleSetter final : public SizeSetter {
 public:
  static void Describe(Fields<ScaleSetter>& fields);

 private:
  void UpdateSize() override;

  SizeFactor scaleFactorType = SizeFactor::MinFactor;
};

class PositionSetter : public SizeSetter {
 public:
  static void Describe(Fields<PositionSetter>& fields);

 protected:
  void UpdateSize() override;

 private:
  SizeFactor positionFactorType = SizeFactor::MinFactor;
};

class SpriteSetter final : public PositionSetter {
 public:
  static void Describe(Fields<SpriteSetter>& fields);

 private:
  void UpdateSize() override;

  SizeFactor spriteFactorType = SizeFactor::MinFactor;
};

class ColliderSetter final : public PositionSetter {
 public:
  static void Describe(Fields<ColliderSetter>& fields);

 private:
  void UpdateSize() override;

  SizeFactor colliderFactorType = SizeFactor::MinFactor;
  SizeHelper::Fit colliderFitType = SizeHelper::Fit::DontFit;
};

class MaskSetter final : public PositionSetter {
 public:
  static void Describe(Fields<MaskSetter>& fields);

 private:
  void UpdateSize() override;

  SizeFactor maskFactorType = SizeFactor::MinFactor;
};

/// Moves its object between two local positions, which are adapted to the screen at creation.
class TweenPosition final : public Tweener {
 public:
  static void Describe(Fields<TweenPosition>& fields);
  /// Starts moving the object from where it is.
  static TweenPosition& SetPosition(SceneObject& node, Vec3 position, float seconds);

 private:
  void OnCreate() override;
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  Vec3 beginPosition = kZero;
  Vec3 endPosition = kOne;
  // Wins over needRecalculatePositions: when true, both positions are used exactly as given.
  bool useAbsolutePosValues = false;
  bool needRecalculatePositions = false;
};

}  // namespace holdout
