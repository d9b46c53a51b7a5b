/*
 * Finds a key by its name in a table whose positions are the numeric values of `Key`. Names must
 * therefore stand in the order of the enum; the assertion compares only the counts.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace holdout {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "up", "down", "left", "right",
    "space", "enter", "escape", "tab", "backspace", "delete", "home", "end",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt"};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  // Takes an unsigned char because `std::tolower` is undefined for negative values.
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  for (int index = 0; index < kKeyCount; ++index) {
    // Only the argument is lowered, so table entries must be lower case: "F1" finds "f1", but not
    // "f10", as lengths must match.
    if (std::ranges::equal(kNames[index], name, {}, {}, lower)) return static_cast<Key>(index);
  }
  return std::nullopt;
}

}  // namespace holdout
