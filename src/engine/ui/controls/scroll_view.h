#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

/// A window onto a larger child, which is dragged, flung or wheeled, and springs back at its ends.
class ScrollView final : public RectMask, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  Event<> OnScrolled;

  RectTransform& GetContent() const { return *content; }
  /// (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  /// Moves along the axes that scroll, and stops.
  void SetNormalizedPosition(Vec2 value);
  void StopMovement() { velocity = Vec2(0); }

  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnScroll(Vec2 notches) override;

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  /// The anchored positions that the content may rest at.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;
  void MoveContent(Vec2 position);

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  std::optional<int> draggedBy;
  Vec2 grip{0};  ///< From the pointer to the content.
  Vec2 velocity{0};
  Vec2 lastPosition{0};
};

}  // namespace holdout
