#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// How a new pick-up enters the world: thrown, or lying where it was put.
class LootInstantiateData {
 public:
  static constexpr std::uint8_t SERIAL_ID = 243;

  LootInstantiateData() = default;
  explicit LootInstantiateData(Vec3 flyDirection) : flyDirection(flyDirection) {}

  /// The start velocity.
  std::optional<Vec3> FlyDirection() const { return flyDirection; }
  void SetFlyDirection(std::optional<Vec3> value) { flyDirection = value; }

  /// Makes it known to the binary serialiser under `SERIAL_ID`; false when it is known already.
  static bool RegisterType();
  /// Appends a flag byte and, after a 1, the direction. Returns how many bytes that made.
  static int SerializeData(std::vector<std::uint8_t>& stream, const LootInstantiateData& data);
  /// Throws std::invalid_argument for bytes that `SerializeData` cannot have written.
  static LootInstantiateData DeserializeData(std::span<const std::uint8_t> bytes);

 private:
  std::optional<Vec3> flyDirection;
};

}  // namespace holdout
