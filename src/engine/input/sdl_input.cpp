/*
 * Translates SDL events into calls on `InputFeed`. `FeedSdlEvent` picks a handler by event type:
 * keys go through a table of scancode runs, while mouse and finger positions become fractions of
 * the window and then screen points with y counted upwards. Finger slots live in `AppState`
 * between events, so a finger has to start with a down event before its motion or release is
 * passed on.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"

namespace holdout {
namespace {

/// A run of scancodes that stand for a run of keys.
struct KeyRun {
  SDL_Scancode firstCode;
  Key firstKey;
  int length = 1;
};

// A run works only where SDL's scancodes and the `Key` enumerators rise in the same order. SDL
// puts 0 after 9 while `Key` puts `Digit0` first, so zero has a run of its own.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

/// The system numbers fingers as it likes; a finger's place in this list is its id in the game.
struct Fingers {
  std::vector<std::optional<SDL_FingerID>> slots;
};

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const KeyRun& run : kKeyRuns) {
    // With `SDL_SCANCODE_3` the digit run gives offset 2, and `Digit1` + 2 is `Digit3`. A scancode
    // outside the table feeds nothing.
    const int offset = event.keysym.scancode - run.firstCode;
    if (offset < 0 || offset >= run.length) continue;
    const auto key = static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    InputFeed::SetKey(key, event.state == SDL_PRESSED);
  }
}

/// From fractions of the window, counted from its top left corner.
Vec2 ScreenPoint(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

std::optional<MouseButton> ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return std::nullopt;
}

void FeedPointer(int id, Vec2 position, bool isDown) {
  if (isDown) return InputFeed::Press(id, position);
  // The move comes first so that the release happens where the pointer was let go, not at its last
  // reported position.
  InputFeed::Move(id, position);
  InputFeed::Release(id);
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
  const auto button = ButtonOf(event.button);
  if (!button) return;
  // At y = 150 in a window 600 high the fraction is 0.25 from the top, which becomes 0.75 of the
  // screen's height from the bottom.
  const Vec2 position = ScreenPoint(Vec2(event.x, event.y) / windowSize);
  FeedPointer(PointerId(*button), position, event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  // A laptop's touch pad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

  auto& slots = AppState<Fingers>().slots;
  auto slot = std::find(slots.begin(), slots.end(), event.fingerId);
  if (slot == slots.end()) {
    // Motion or release of a finger without a slot is dropped, as there was no press to go with
    // it.
    if (event.type != SDL_FINGERDOWN) return;
    // The lowest free slot is taken again: if fingers 0 and 1 are down and 0 lifts, the next
    // finger gets id 0.
    slot = std::find(slots.begin(), slots.end(), std::nullopt);
    // Adding a slot may move the vector's storage, so the iterator has to be replaced by the one
    // `emplace` returns.
    if (slot == slots.end()) slot = slots.emplace(slot);
    *slot = event.fingerId;
  }
  const auto id = static_cast<int>(slot - slots.begin());
  const Vec2 position = ScreenPoint(Vec2(event.x, event.y));
  if (event.type == SDL_FINGERMOTION) return InputFeed::Move(id, position);
  FeedPointer(id, position, event.type == SDL_FINGERDOWN);
  // The slot is freed only once the release has gone out under its id.
  if (event.type == SDL_FINGERUP) slot->reset();
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return InputFeed::Move(kMousePointer,
                             ScreenPoint(Vec2(event.motion.x, event.motion.y) / windowSize));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
      return InputFeed::Scroll(Vec2(event.wheel.preciseX, event.wheel.preciseY));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    default:
      return;
  }
}

}  // namespace holdout
