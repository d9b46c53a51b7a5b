#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace holdout {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// A finger's id is 0 or more and lasts from down to up. Mouse buttons have the ids below 0.
constexpr int PointerId(MouseButton button) { return -1 - static_cast<int>(button); }
inline constexpr int kMousePointer = PointerId(MouseButton::Left);

/// A finger on the screen or a held mouse button. Positions are those of `Screen`.
struct Pointer {
  bool IsMouse() const { return id < 0; }

  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  ///< Since the last frame.
};

/// A finger or the mouse, as the window reports it.
struct PointerEvent {
  enum class Type {
    Down,
    Move,
    Up,
    Cancel,  ///< Let go because the window lost focus: an up that must not count as a click.
  };

  Type type = Type::Move;
  int id = 0;
  Vec2 position{0, 0};
};

/// Keys, fingers and the mouse as they stand in this frame. While a text field has the keys, the
/// game sees none of them: a letter typed into a name is not also a shortcut.
class Input {
 public:
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Like `GetKeyDown`, and again each time a held key repeats.
  static bool GetKeyRepeat(Key key);
  /// WASD and the arrows: x right, y up, each -1, 0 or 1.
  static Vec2 MoveAxes();
  /// True while something modal keeps the keyboard from the game.
  static bool AreKeysBlocked();
  /// True when a text field had the keys as this frame began; it stays so for the whole frame,
  /// so the Enter that ends the typing is not also seen by the game.
  static bool IsTyping();
  /// What the text field reads: the keys, whoever has them.
  static bool GetTypingKeyDown(Key key);
  static bool GetTypingKeyRepeat(Key key);
  /// The characters typed in this frame, in UTF-8.
  static const std::string& TypedText();

  /// False until the mouse has first moved or clicked.
  static bool HasMouse();
  static Vec2 MousePosition();
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  /// Wheel notches in this frame; y is positive away from the user.
  static Vec2 ScrollDelta();

  /// Everything that is held, in the order it went down.
  static std::span<const Pointer> Pointers();
  static int TouchCount();
  /// What pointers did since the last frame, in order; a quick tap has its down and up in one
  /// frame. Only held pointers send `Move`: for hovering, read `MousePosition`.
  static std::span<const PointerEvent> PointerEvents();
};

/// Where input comes in, from the window or a script. It shows in `Input` from the next frame on.
class InputFeed {
 public:
  /// A second down without an up is a repeat.
  static void SetKey(Key key, bool isDown);
  static void Type(std::string_view text);
  static void Press(int pointerId, Vec2 position);
  /// Any mouse id moves the mouse, with every button that is held.
  static void Move(int pointerId, Vec2 position);
  static void Release(int pointerId);
  static void Scroll(Vec2 notches);
  /// Lets go of every key and cancels every pointer.
  static void ReleaseAll();

  /// Keys and text are dropped until each block has been lifted.
  static void BlockKeys();
  static void UnblockKeys();

  /// A text field takes the keys while it has the focus, and gives them back once for each take.
  static void TakeKeysForTyping();
  static void GiveKeysBack();

  /// Called by the application at the start of a frame.
  static void BeginFrame();
};

}  // namespace holdout
