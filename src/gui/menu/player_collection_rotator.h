#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

/// Turns the menu's fighter while a pointer is held: the further from where it went down, the
/// faster.
class PlayerCollectionRotator final : public Component,
                                      public IPointerDownHandler,
                                      public IPointerUpHandler,
                                      public IDragHandler {
 public:
  /// Degrees a second for each pixel.
  static constexpr float ROTATION_SPEED_PER_UNIT = 0.5f;

  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override { currentPosition = pointer.position; }
  void OnPointerUp(const PointerData&) override { shouldRotate = false; }

 private:
  void OnUpdate() override;

  Ref<SceneObject> currentPlayer;
  Vec2 startPosition{0};
  Vec2 currentPosition{0};
  bool shouldRotate = false;
};

}  // namespace holdout
