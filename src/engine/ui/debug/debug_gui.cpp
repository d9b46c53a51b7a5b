/*
 * Turns each call into an item of the shared `DebugOverlay` and answers from the press recorded
 * there, so the controls keep no state of their own. `BeginScroll` sets a clip and an offset that
 * apply to the items added after it, until `EndScroll`. It also marks a press as scrolling before
 * the buttons inside are called, so that a drag does not click them.
 */
#include "engine/ui/debug/debug_gui.h"

#include "engine/input/input.h"
#include "engine/system/app_state.h"
#include "engine/ui/debug/debug_overlay.h"
#include "engine/ui/text/text_layout.h"

namespace holdout {
namespace {

constexpr Color kButtonColor{0.14f, 0.21f, 0.37f, 0.9f};
constexpr Color kPressedColor{0.24f, 0.61f, 1, 0.9f};
constexpr float kPixelsPerNotch = 60;
constexpr float kScrollThreshold = 12;
/// On each side of a button's text, in font sizes.
constexpr Vec2 kButtonMargin{0.25f, 0.1f};

}  // namespace

Event<>& DebugGui::OnGui() { return AppState<DebugOverlay>().OnGui; }

void DebugGui::Label(const Rect& rect, std::string_view text, const DebugStyle& style) {
  DebugOverlay::Item& item = AppState<DebugOverlay>().Add(rect);
  item.text = text;
  item.style = style;
}

void DebugGui::Box(const Rect& rect, Color color) {
  AppState<DebugOverlay>().Add(rect).background = color;
}

bool DebugGui::Button(const Rect& rect, std::string_view text, const DebugStyle& style) {
  Label(rect, text, {style.fontSize, style.color, Vec2(0.5f)});
  DebugOverlay& overlay = AppState<DebugOverlay>();
  // Valid only until the next item is added, which may move the vector's contents.
  DebugOverlay::Item& item = overlay.items.back();
  const auto& press = overlay.press;
  // The press must have begun on the button and still be on it, so sliding off before the release
  // cancels the click.
  const bool pressed =
      press && !press->scrolled && item.Contains(press->start) && item.Contains(press->position);
  item.background = pressed ? kPressedColor : kButtonColor;
  item.catchesPointers = true;
  return pressed && press->released;
}

Vec2 DebugGui::ButtonSize(std::string_view text, const DebugStyle& style) {
  const TextStyle measured{.size = style.fontSize, .wrap = false};
  const Vec2 textSize = TextLayout(text, measured, Vec2(0), Vec2(0)).Size();
  // At font size 24 the margins add 12 to the width and 4.8 to the height.
  return textSize + style.fontSize * kButtonMargin * 2.0f;
}

Vec2 DebugGui::BeginScroll(const Rect& view, Vec2 scrollPosition, Vec2 contentSize) {
  // Added before the clip and offset are set, so the view itself does not scroll.
  Box(view);
  DebugOverlay& overlay = AppState<DebugOverlay>();
  DebugOverlay::Item& item = overlay.items.back();
  item.catchesPointers = true;

  if (item.Contains(Input::MousePosition())) {
    scrollPosition.y -= Input::ScrollDelta().y * kPixelsPerNotch;
  }
  if (auto& press = overlay.press; press && item.Contains(press->start)) {
    if (Distance(press->start, press->position) > kScrollThreshold) press->scrolled = true;
    // The pointer's y goes up while the scroll position's goes down, so only x changes sign:
    // content follows the finger.
    if (press->scrolled) scrollPosition += Vec2(-press->moved.x, press->moved.y);
  }
  scrollPosition =
      glm::clamp(scrollPosition, Vec2(0), glm::max(contentSize - view.Size(), Vec2(0)));
  overlay.scrollClip = item.rect;
  // With the view's top at 100 and 40 scrolled, a rectangle at 50 lands at 110.
  overlay.scrollOffset = view.Min() - scrollPosition;
  return scrollPosition;
}

void DebugGui::EndScroll() {
  DebugOverlay& overlay = AppState<DebugOverlay>();
  overlay.scrollClip.reset();
  overlay.scrollOffset = Vec2(0);
}

}  // namespace holdout
