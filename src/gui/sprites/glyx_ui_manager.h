#pragma once

#include <map>

#include "core/singletons/singleton_scenelet.h"
#include "engine/content/handler_link.h"

namespace holdout {

class Camera;

/// Makes its object's collider something to touch. Items above it are pressed along with it.
class GlyxUIItem final : public Component {
 public:
  static void Describe(Fields<GlyxUIItem>& fields);

  Event<GlyxUIItem&> OnDown;
  /// The press has ended, for whatever reason.
  Event<GlyxUIItem&> OnUp;
  /// After `OnUp`, when the finger was lifted on the item.
  Event<GlyxUIItem&> OnClick;
  /// Last of all, wherever the finger is.
  Event<GlyxUIItem&> OnRelease;

  bool IsPressed() const { return pointer.has_value(); }
  /// Where its finger is, or last was, on the screen.
  Vec2 TouchPosition() const { return touchPosition; }

 private:
  friend class GlyxUIManager;

  void OnDisable() override { pointer.reset(); }
  void Release(bool isClick);

  HandlerLink onClick;

  std::optional<int> pointer;
  Vec2 touchPosition{0, 0};
};

/// Sends touches to the sprite layer's items, and keeps its camera showing the screen in layout
/// pixels from the bottom left.
class GlyxUIManager final : public SingletonScenelet<GlyxUIManager> {
 public:
  static void Describe(Fields<GlyxUIManager>& fields);

  /// Once a frame, after the touches.
  Event<> OnInputUpdate;

  Camera& UICamera() const { return *uiCamera; }
  /// Ends, without a click, the presses of the items below this one.
  void ClearPressesBelow(const GlyxUIItem& item);

 private:
  void OnUpdate() override;
  void FitCamera();
  std::vector<Ref<GlyxUIItem>> ItemsAt(Vec2 position) const;

  Ref<Camera> uiCamera;

  std::vector<Ref<GlyxUIItem>> pressed;
};

}  // namespace holdout
