#pragma once

#include <string>

namespace holdout {

/// A new random identifier in the usual 36-character form. It leaves the game's generator alone.
std::string NewGuid();

}  // namespace holdout
