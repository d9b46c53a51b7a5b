#pragma once

#include "engine/math/math.h"

namespace holdout {

enum class GUILayouterType { Horizontal = 0, Vertical = 1 };
enum class AnchorType { Top = 0, Bottom = 1, Left = 2, Right = 3, Center = 4 };

struct LayoutCellInfo {
  /// `position` moved to the anchored edge, less the room that content of `size` takes there. The
  /// other coordinate is kept; `Center` centres both.
  Vec3 Anchored(Vec3 position, Vec2 size = {0, 0}) const {
    const Vec2 edge = (cellRect.Size() - size) / 2.0f;
    if (anchor == AnchorType::Center) return {0, 0, position.z};
    if (anchor == AnchorType::Top) position.y = edge.y;
    if (anchor == AnchorType::Bottom) position.y = -edge.y;
    if (anchor == AnchorType::Left) position.x = -edge.x;
    if (anchor == AnchorType::Right) position.x = edge.x;
    return position;
  }

  GUILayouterType type = GUILayouterType::Horizontal;
  AnchorType anchor = AnchorType::Center;
  Rect cellRect;
};

/// Content that fits itself into a layout cell.
class ILayoutCellHandler {
 public:
  virtual ~ILayoutCellHandler() = default;
  virtual void RepositionForCell(const LayoutCellInfo& info) = 0;
};

}  // namespace holdout
