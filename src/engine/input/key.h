#pragma once

#include <optional>
#include <string_view>

namespace holdout {

// clang-format off
/// A key by its place on a US keyboard, so that WASD is the same cluster on every layout.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right,
  Space, Enter, Escape, Tab, Backspace, Delete, Home, End,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::RightAlt) + 1;

/// "w", "1", "F5", "Space", "LeftShift"..., in any case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace holdout
