/*
 * Collects input in one snapshot while the game reads another. `InputFeed` writes to the next
 * snapshot as reports arrive, and the getters of `Input` read the current one; only the count of
 * key blocks is read live. `BeginFrame` copies next over current and then empties the parts of
 * next that describe changes, so held keys and pointers carry over while presses, text and events
 * last one frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/system/app_state.h"

namespace holdout {
namespace {

/// What is held, and what happened on the way there.
struct Snapshot {
  // Leaves `held`, the pointers themselves and the mouse position alone, since they describe a
  // state and not a change.
  void ForgetChanges() {
    pressed.reset();
    released.reset();
    repeated.reset();
    text.clear();
    events.clear();
    scroll = Vec2(0, 0);
    for (Pointer& pointer : pointers) pointer.delta = Vec2(0, 0);
  }

  std::bitset<kKeyCount> held, pressed, released, repeated;
  std::string text;
  std::vector<Pointer> pointers;
  std::vector<PointerEvent> events;
  std::optional<Vec2> mouse;
  Vec2 scroll{0, 0};
  bool isTyping = false;
};

struct InputState {
  Snapshot current;
  Snapshot next;
  // Both counts nest: two takers need two releases before the keys are free again.
  int keyBlocks = 0;
  int typists = 0;
};

const Snapshot& Current() { return AppState<InputState>().current; }

Snapshot& Next() { return AppState<InputState>().next; }

size_t Bit(Key key) { return static_cast<size_t>(key); }

bool Happened(PointerEvent::Type type, MouseButton button) {
  return std::ranges::any_of(Current().events, [&](const PointerEvent& event) {
    return event.type == type && event.id == PointerId(button);
  });
}

bool IsHeld(const Snapshot& snapshot, int pointerId) {
  return std::ranges::count(snapshot.pointers, pointerId, &Pointer::id) > 0;
}

// Two keys for one direction count once, so D with Right gives 1, and D with A cancels to 0.
float Either(Key first, Key second) {
  return Input::GetKey(first) || Input::GetKey(second) ? 1 : 0;
}

}  // namespace

bool Input::GetKey(Key key) {
  // A tap shorter than a frame still counts for that frame.
  return !IsTyping() && (Current().held[Bit(key)] || GetKeyDown(key));
}

bool Input::GetKeyDown(Key key) { return !IsTyping() && GetTypingKeyDown(key); }

bool Input::GetKeyUp(Key key) { return !IsTyping() && Current().released[Bit(key)]; }

bool Input::GetKeyRepeat(Key key) { return !IsTyping() && GetTypingKeyRepeat(key); }

bool Input::IsTyping() { return Current().isTyping; }

bool Input::GetTypingKeyDown(Key key) { return Current().pressed[Bit(key)]; }

bool Input::GetTypingKeyRepeat(Key key) { return Current().repeated[Bit(key)]; }

Vec2 Input::MoveAxes() {
  return Vec2(Either(Key::D, Key::Right) - Either(Key::A, Key::Left),
              Either(Key::W, Key::Up) - Either(Key::S, Key::Down));
}

bool Input::AreKeysBlocked() { return AppState<InputState>().keyBlocks > 0; }

const std::string& Input::TypedText() { return Current().text; }

bool Input::HasMouse() { return Current().mouse.has_value(); }

Vec2 Input::MousePosition() { return Current().mouse.value_or(Vec2(0, 0)); }

bool Input::GetMouseButton(MouseButton button) {
  // A click that began and ended within one frame has already left the pointers, but its down
  // event remains.
  return IsHeld(Current(), PointerId(button)) || GetMouseButtonDown(button);
}

bool Input::GetMouseButtonDown(MouseButton button) {
  return Happened(PointerEvent::Type::Down, button);
}

bool Input::GetMouseButtonUp(MouseButton button) {
  // A cancel counts as up here, so code that waits for the button to be let go does not hang when
  // focus is lost.
  return Happened(PointerEvent::Type::Up, button) || Happened(PointerEvent::Type::Cancel, button);
}

Vec2 Input::ScrollDelta() { return Current().scroll; }

std::span<const Pointer> Input::Pointers() { return Current().pointers; }

int Input::TouchCount() {
  return static_cast<int>(std::ranges::count(Current().pointers, false, &Pointer::IsMouse));
}

std::span<const PointerEvent> Input::PointerEvents() { return Current().events; }

void InputFeed::SetKey(Key key, bool isDown) {
  // Only downs are blocked. An up still passes, or a key held as the block began would stay held.
  if (isDown && Input::AreKeysBlocked()) return;
  Snapshot& next = Next();
  const size_t bit = Bit(key);
  // Set before the check below, so the first down marks both `repeated` and `pressed`, and a
  // further down without an up marks `repeated` alone.
  if (isDown) next.repeated.set(bit);
  if (next.held[bit] == isDown) return;
  next.held[bit] = isDown;
  (isDown ? next.pressed : next.released).set(bit);
}

void InputFeed::Type(std::string_view text) {
  if (!Input::AreKeysBlocked()) Next().text += text;
}

void InputFeed::Press(int pointerId, Vec2 position) {
  // Moves first, so that buttons already held follow the mouse before the new down event; the new
  // pointer is not listed yet and gets no move of its own.
  Move(pointerId, position);
  Snapshot& next = Next();
  if (IsHeld(next, pointerId)) return;
  next.pointers.push_back({.id = pointerId, .position = position});
  next.events.push_back({PointerEvent::Type::Down, pointerId, position});
}

void InputFeed::Move(int pointerId, Vec2 position) {
  Snapshot& next = Next();
  const bool isMouse = pointerId < 0;
  if (isMouse) next.mouse = position;
  for (Pointer& pointer : next.pointers) {
    // One mouse drives all its held buttons, whereas a finger moves only itself.
    const bool isMoved = isMouse ? pointer.IsMouse() : pointer.id == pointerId;
    if (!isMoved || pointer.position == position) continue;
    // Adds up over the frame: moves from x 0 to 3 and then 5 leave a delta of 5 and two events.
    pointer.delta += position - pointer.position;
    pointer.position = position;
    next.events.push_back({PointerEvent::Type::Move, pointer.id, position});
  }
}

void InputFeed::Release(int pointerId) {
  Snapshot& next = Next();
  const auto pointer = std::ranges::find(next.pointers, pointerId, &Pointer::id);
  // Also ends here for a pointer that `ReleaseAll` has already cancelled, so its late up adds no
  // second event.
  if (pointer == next.pointers.end()) return;
  next.events.push_back({PointerEvent::Type::Up, pointerId, pointer->position});
  next.pointers.erase(pointer);
}

void InputFeed::Scroll(Vec2 notches) { Next().scroll += notches; }

void InputFeed::ReleaseAll() {
  Snapshot& next = Next();
  // Has to come before the reset, which wipes the record of what was held.
  next.released |= next.held;
  next.held.reset();
  for (const Pointer& pointer : next.pointers) {
    next.events.push_back({PointerEvent::Type::Cancel, pointer.id, pointer.position});
  }
  next.pointers.clear();
}

void InputFeed::BlockKeys() { ++AppState<InputState>().keyBlocks; }

void InputFeed::UnblockKeys() { --AppState<InputState>().keyBlocks; }

void InputFeed::TakeKeysForTyping() { ++AppState<InputState>().typists; }

void InputFeed::GiveKeysBack() { --AppState<InputState>().typists; }

void InputFeed::BeginFrame() {
  InputState& state = AppState<InputState>();
  state.current = state.next;
  // Follows the copy, which would overwrite it. Fixed here, the answer stays the same all frame
  // even if a text field gives the keys back midway.
  state.current.isTyping = state.typists > 0;
  state.next.ForgetChanges();
}

}  // namespace holdout
