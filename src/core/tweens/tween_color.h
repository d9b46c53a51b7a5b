#pragma once

#include "core/tweens/tweener.h"

namespace holdout {

class ColorQuad;
class MeshRenderer;

/// Lets `TweenColor` animate a component that it does not know.
class ITweenColor {
 public:
  virtual ~ITweenColor() = default;

  virtual Color GetColor() const = 0;
  virtual void SetColor(Color value) = 0;
};

/// Fades the colour of an object: its `ColorQuad`'s, else its `ITweenColor`'s, else that of its
/// mesh's shared material, and so of everything that shares it.
class TweenColor final : public Tweener {
 public:
  /// The channels that the tween changes.
  struct ChanelMask {
    static void Describe(Fields<ChanelMask>& fields);

    bool r = true;
    bool g = true;
    bool b = true;
    bool a = true;
  };

  static void Describe(Fields<TweenColor>& fields);
  /// Starts fading the object from the colour it has.
  static TweenColor& SetColor(SceneObject& node, Color color, float seconds);

  /// Raised with every step, also when there is nothing to colour.
  Event<> OnColorChanged;

  void SetChanelMask(ChanelMask value) { useChanelMask = value; }
  void SetBeginColor(Color value) { beginColor = value; }

  /// The tween's own object, unless another is set.
  SceneObject& Target() const { return target ? *target : Object(); }
  void SetTarget(SceneObject* value);
  std::string TargetName() const override { return Target().Name(); }

  /// Looks for what to colour; without `force`, only if nothing has been found yet.
  void InitReference(bool force);
  bool IsReferenceSetUp() const { return quad || objectColor || meshRenderer; }

  /// Black when there is nothing to colour.
  Color CurrentColor();
  void SetCurrentColor(Color value);
  /// The tween's channels from `value`, the others from `source`.
  Color ApplyChanelMask(Color value, Color source) const;
  bool IsOnlyAlphaTween() const;

 private:
  void OnCreate() override;
  void TweenUpdateRuntime(float factor, bool isFinished) override;
  void ShowRendererIfSeen(float alpha) const;

  ChanelMask useChanelMask;
  Color beginColor{1, 1, 1, 0};
  Color endColor = kWhite;
  Ref<SceneObject> target;

  Ref<ColorQuad> quad;
  Ref<ITweenColor> objectColor;
  Ref<MeshRenderer> meshRenderer;
};

}  // namespace holdout
