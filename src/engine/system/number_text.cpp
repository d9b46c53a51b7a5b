/*
 * Turns numbers into text and back without regard to the locale. Both NumberText overloads go
 * through ShortestText and all the parsers through ParseNumber, which gives nullopt for whatever
 * it cannot read whole.
 */
#include "engine/system/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace holdout {
namespace {

template <class T>
std::string ShortestText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string text = fmt::format("{}", value);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused,
  // where dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses both a value out of range, such as "3000000000" for an int, and leftover text, such as
  // the ".5" of "12.5".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberText(float value) { return ShortestText(value); }

std::string NumberText(double value) { return ShortestText(value); }

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return NumberText(value);
  const double scale = std::pow(10.0, decimals);
  // Rounded here because formatting alone sends exact halves to the even digit: 0.125 with two
  // decimals goes 12.5, 13, 0.13, not "0.12".
  const double rounded = std::round(value * scale) / scale;
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);  // Never "-0.0".
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace holdout
