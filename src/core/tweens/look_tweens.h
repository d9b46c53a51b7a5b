#pragma once

#include <string>

#include "core/tweens/tweener.h"

namespace holdout {

class BaseQuad;
class Material;
class ParticleSystem;

// Each kind's static call starts a tween on an object, from the present value to the given one.

/// Fades the light that comes from the sky.
class TweenAmbientLight final : public Tweener {
 public:
  static void Describe(Fields<TweenAmbientLight>& fields);
  static TweenAmbientLight& SetGlobalAmbientColor(SceneObject& node, Color color, float seconds);

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  Color beginColor = kClear;
  Color endColor = kClear;
};

/// Drives a number of the own material of the renderer beside it.
class TweenMaterialTransparency final : public Tweener {
 public:
  static void Describe(Fields<TweenMaterialTransparency>& fields);
  static TweenMaterialTransparency& SetTransparency(SceneObject& node, float transparency,
                                                    float seconds);

  Material& TargetMaterial() const;
  float CurrentTransparency() const;
  void SetCurrentTransparency(float value);

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  float beginTransparency = 0;
  float endTransparency = 1;
  std::string shaderTransparencyId = "_Transparency";
};

class TweenParticleSystemStartSize final : public Tweener {
 public:
  static void Describe(Fields<TweenParticleSystemStartSize>& fields);
  static TweenParticleSystemStartSize& SetSize(SceneObject& node, float size, float seconds);

  ParticleSystem& TargetParticleSystem() const;
  float CurrentSize() const;

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  float beginSize = 0;
  float endSize = 1;
};

/// Scrolls the texture of the quad beside it.
class TweenTextureOffset final : public Tweener {
 public:
  static void Describe(Fields<TweenTextureOffset>& fields);
  /// Unlike the others, this one leaves the playing to its caller.
  static TweenTextureOffset& SetOffset(SceneObject& node, float seconds, Vec2 offset);

  /// (-1, -1) without a quad.
  Vec2 CurrentOffset() const;
  void SetCurrentOffset(Vec2 value);

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;
  BaseQuad* Quad() const;

  Vec2 beginOffset{0};
  Vec2 endOffset{1};
};

}  // namespace holdout
