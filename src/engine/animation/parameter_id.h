#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holdout {

/// Names a parameter of an animation state machine. Constants are hashed at compile time.
class ParameterId {
 public:
  constexpr ParameterId(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * kPrime;
  }
  constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

  constexpr auto operator<=>(const ParameterId&) const = default;

 private:
  static constexpr std::uint32_t kPrime = 16777619;

  std::uint32_t hash = 2166136261;
};

}  // namespace holdout
