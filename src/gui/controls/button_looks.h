/*
 * Changes how a button looks while it is pressed, through two components that work independently
 * of each other. One swaps sprites and shifts content; the other animates the object's scale. Both
 * take their settings from the fields registered in Describe and keep further state in the members
 * after those.
 */
#pragma once

#include "core/tweens/tweener.h"
#include "gui/layout/layout_cell_handler.h"

namespace holdout {

class BoxCollider;
class GlyxBaseSprite;
class GlyxSlicedSprite;
class GlyxUIItem;

/// Gives a sprite-layer button its pressed look, and can make it blink.
class GUIButtonStateSwitcher final : public Component, public ILayoutCellHandler {
 public:
  enum class ButtonState { Released = 0, Pressed = 1 };

  static void Describe(Fields<GUIButtonStateSwitcher>& fields);

  ButtonState CurrentState() const { return currentState; }
  void RepositionForCell(const LayoutCellInfo& info) override;

  std::string normalSpriteName;
  std::string pressedSpriteName;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Press();
  void Release();
  void ShowSprite(const std::string& name);
  GlyxSlicedSprite* SlicedBackground() const;

  Ref<GlyxBaseSprite> buttonSprite;
  std::string blinkSpriteName;
  float blinkSpeed = 0.5f;  ///< Seconds.
  Ref<SceneObject> contentRoot;
  // Negative moves down. OnCreate doubles it on a retina display.
  float pressedOffset = 0;
  // Release puts a sliced background back at this position, which comes from the fields.
  Vec3 initialLocalPosition = kZero;

  Vec2 initialDimensions{0, 0};
  // The content's height as of the last OnEnable.
  float initialY = 0;
  ButtonState currentState = ButtonState::Released;
  float currentBlinkTime = 0;
};

/// Shrinks a sprite-layer button while it is held, and springs it back.
class UIButtonScaler final : public Component {
 public:
  static void Describe(Fields<UIButtonScaler>& fields);

  void ButtonDown();
  void ButtonUp();
  Vec3 LocalScale() const { return Object().LocalScale(); }
  /// The touch area keeps its size, unless `isScaleBoxCollider`.
  void SetLocalScale(Vec3 scale);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Event<GlyxUIItem&>& UpEvent() const;
  Routine Animate(Vec3 toScale, float duration, Tweener::Method method, const Curve* curve);

  Ref<GlyxUIItem> myItem;
  float downDuration = 0.1f;
  float upDuration = 0.5f;
  Vec3 downScale{0.9f};
  Vec3 upScale = kOne;
  // When set, OnCreate overwrites upScale with the object's own scale.
  bool cachedUpScaleOnAwake = true;
  Tweener::Method downMethod = Tweener::Method::Linear;
  bool useDownCurve = true;
  Curve downCurve = Curve::Linear(0, 0, 1, 1);
  Tweener::Method upMethod = Tweener::Method::Linear;
  bool useUpCurve = true;
  Curve upCurve = Curve::Linear(0, 0, 1, 1);
  bool useOnReleaseInsteadOfOnUp = false;
  bool isIgnoringTimeScale = false;
  bool isScaleBoxCollider = false;

  // Empty until SetLocalScale first has a collider to adjust; later sizes are worked out from it.
  std::optional<Vec3> colliderOriginSize;
};

}  // namespace holdout
