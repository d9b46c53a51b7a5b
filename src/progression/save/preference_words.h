#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/storage/preferences.h"

namespace holdout {

/// What a stored preference means to the player ("your gold", "Grinvale's cards"), so that a
/// damaged store can say what it lost in words that the player knows; nothing for a key that only
/// the game itself reads, such as a count of matches or a consent answer.
std::optional<std::string> PreferenceWords(std::string_view key);

/// What the game keeps under a key, where it is a number or an object; nothing for a text or for
/// a key that the game does not know.
std::optional<PreferenceKind> PreferenceKindOf(std::string_view key);

}  // namespace holdout
