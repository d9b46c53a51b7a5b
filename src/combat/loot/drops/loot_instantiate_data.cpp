/*
 * Turns the start data of a pick-up into bytes for the binary serialiser and back. The layout is
 * one flag byte, then for a 1 the three floats as they lie in memory, so writer and reader must
 * share byte order and float format.
 */
#include "combat/loot/drops/loot_instantiate_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "core/packing/custom_types.h"

namespace holdout {
namespace {

using Floats = std::array<float, 3>;
using DirectionBytes = std::array<std::uint8_t, sizeof(Floats)>;

}  // namespace

bool LootInstantiateData::RegisterType() {
  const auto serialize = [](std::vector<std::uint8_t>& stream, const void* object) {
    return SerializeData(stream, *static_cast<const LootInstantiateData*>(object));
  };
  const auto deserialize = [](std::span<const std::uint8_t> bytes) -> std::shared_ptr<void> {
    return std::make_shared<LootInstantiateData>(DeserializeData(bytes));
  };
  return CustomTypes::Register(SERIAL_ID, typeid(LootInstantiateData), serialize, deserialize);
}

int LootInstantiateData::SerializeData(std::vector<std::uint8_t>& stream,
                                       const LootInstantiateData& data) {
  stream.push_back(data.flyDirection ? 1 : 0);
  if (!data.flyDirection) return 1;
  const Vec3 direction = *data.flyDirection;
  const auto bytes = std::bit_cast<DirectionBytes>(Floats{direction.x, direction.y, direction.z});
  stream.insert(stream.end(), bytes.begin(), bytes.end());
  // One flag byte and three four-byte floats make 13; without a direction the count is 1.
  return 1 + bytes.size();
}

LootInstantiateData LootInstantiateData::DeserializeData(std::span<const std::uint8_t> bytes) {
  // Any flag but 1 means no direction, and the rest is not read. An empty span passes this test
  // and so fails the size check below.
  if (!bytes.empty() && bytes.front() != 1) return {};
  DirectionBytes direction;
  if (bytes.size() != 1 + direction.size()) throw std::invalid_argument("Not a fly direction");
  std::ranges::copy(bytes.subspan(1), direction.begin());
  const auto [x, y, z] = std::bit_cast<Floats>(direction);
  return LootInstantiateData({x, y, z});
}

}  // namespace holdout
