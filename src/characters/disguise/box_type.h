#pragma once

#include <cstdint>

namespace holdout {

/// The props that a character can disguise itself as.
enum class BoxType : std::uint8_t { None = 0, Box = 1, Bush = 2, Barrel = 3 };

}  // namespace holdout
