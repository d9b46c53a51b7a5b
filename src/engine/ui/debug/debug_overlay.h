#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/debug/debug_gui.h"

namespace holdout {

class Painter;
struct PointerEvent;

/// What `DebugGui` has been asked to show in this frame, and the pointer that is on it.
/// Rectangles are those of the screen here, y up.
class DebugOverlay {
 public:
  struct Item {
    Rect rect;
    std::string text;
    DebugStyle style;
    Color background = kClear;
    bool catchesPointers = false;
    std::optional<Rect> clip;

    bool Contains(Vec2 point) const;
  };

  Event<> OnGui;

  /// Forgets the last frame's items and asks for this one's.
  void Rebuild();
  /// True for the events of a pointer that went down on the overlay.
  bool Takes(const PointerEvent& event);
  void Paint(Painter& painter) const;
  const std::vector<Item>& Items() const { return items; }

 private:
  friend class DebugGui;

  struct Press {
    int id = 0;
    Vec2 start{0};
    Vec2 position{0};
    Vec2 moved{0};  ///< In this frame.
    bool released = false;
    bool scrolled = false;
  };

  /// `rect` is as `DebugGui` takes it.
  Item& Add(const Rect& rect);

  std::vector<Item> items;
  std::optional<Press> press;
  std::optional<Rect> scrollClip;
  Vec2 scrollOffset{0};
};

}  // namespace holdout
