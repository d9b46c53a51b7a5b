#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.

namespace holdout {

/// The shortest text that reads back as the same number: "0.1", "4", "1E+20", "NaN", "-Infinity".
std::string NumberText(float value);
std::string NumberText(double value);
/// With exactly `decimals` digits after the point; halves round away from zero.
std::string FixedText(double value, int decimals);

/// The whole text must be the number, apart from white space around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace holdout
