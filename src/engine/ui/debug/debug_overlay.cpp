/*
 * Collects the items that the `OnGui` listeners add, paints them in that order and tests pointers
 * against them. Pointer events update `press` between rebuilds, and the listeners read it during
 * the next one. A release is therefore kept until a rebuild has shown it to them.
 */
#include "engine/ui/debug/debug_overlay.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/frame/painter.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace holdout {

bool DebugOverlay::Item::Contains(Vec2 point) const {
  return rect.Contains(point) && (!clip || clip->Contains(point));
}

void DebugOverlay::Rebuild() {
  items.clear();
  try {
    OnGui();
  } catch (const std::exception& error) {
    Log::Error("Debug overlay: {}", error.what());
  }
  // Keeps a scroll area left open from shifting the next frame's items.
  DebugGui::EndScroll();
  if (press) press->moved = Vec2(0);
  if (press && press->released) press.reset();
}

bool DebugOverlay::Takes(const PointerEvent& event) {
  if (event.type == PointerEvent::Type::Down) {
    const bool hits = std::ranges::any_of(items, [&](const Item& item) {
      return item.catchesPointers && item.Contains(event.position);
    });
    if (hits) press = Press{event.id, event.position, event.position};
    return hits;
  }
  if (!press || press->released || press->id != event.id) return false;
  // Added up, as several moves may arrive before the next rebuild.
  press->moved += event.position - press->position;
  press->position = event.position;
  press->released = event.type == PointerEvent::Type::Up;
  // A cancelled press vanishes at once, so no button sees it as a click.
  if (event.type == PointerEvent::Type::Cancel) press.reset();
  return true;
}

void DebugOverlay::Paint(Painter& painter) const {
  const WidgetState inPixels;
  for (const Item& item : items) {
    // Set for each item, so that one without a clip does not inherit the last one's.
    painter.SetClip(item.clip);
    if (item.background.a > 0) painter.DrawRect(nullptr, item.rect, item.background);
    const TextStyle style{.size = item.style.fontSize, .align = {item.style.align}, .wrap = true};
    TextLayout(item.text, style, item.rect.Size(), item.rect.Size())
        .Paint({painter, inPixels}, item.rect.Min(), item.style.color);
  }
}

DebugOverlay::Item& DebugOverlay::Add(const Rect& rect) {
  const Vec2 topLeft = rect.Min() + scrollOffset;
  // Flips y: on a screen 1080 high, a top of 100 and a height of 40 give a bottom of 940.
  const float bottom = Screen::Size().y - topLeft.y - rect.height;
  return items.emplace_back(
      Item{.rect = {topLeft.x, bottom, rect.width, rect.height}, .clip = scrollClip});
}

}  // namespace holdout
