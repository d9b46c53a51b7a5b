#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/event.h"

namespace holdout {

/// How a debug label or button is drawn.
struct DebugStyle {
  float fontSize = 24;  ///< Pixels.
  Color color = kWhite;
  /// For labels: fractions from the bottom left. The text of a button is centred.
  Vec2 align{0, 1};
};

/// Controls for debug overlays, which exist only for the frame in which they are called and are
/// drawn over everything. Their rectangles are pixels from the TOP left, y down.
class DebugGui {
 public:
  /// Raised once a frame, drawn or not: the time to call the rest.
  static Event<>& OnGui();

  static void Label(const Rect& rect, std::string_view text, const DebugStyle& style = {});
  static void Box(const Rect& rect, Color color = {0, 0, 0, 0.6f});
  /// True in the frame in which it is clicked.
  static bool Button(const Rect& rect, std::string_view text, const DebugStyle& style = {});
  /// What a button needs to show the text on one line, with a margin round it.
  static Vec2 ButtonSize(std::string_view text, const DebugStyle& style = {});
  /// Until `EndScroll`, rectangles count from the top left of a content of this size, which is seen
  /// through `view`. Gives the new scroll position, for the caller to keep.
  static Vec2 BeginScroll(const Rect& view, Vec2 scrollPosition, Vec2 contentSize);
  static void EndScroll();
};

}  // namespace holdout
