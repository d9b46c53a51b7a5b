/*
 * Packs rotations into a few bits and describes the fields of a motion snapshot. A unit quaternion
 * is sent without its largest part, which the reader works out from the other three because the
 * four squares add up to 1. `Serialize` and `Deserialize` must keep the same order and widths.
 */
#include "core/packing/network_motion.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr int kIndexBits = 2;
constexpr float kSteps = 511;
constexpr float kPrecision = 1.0f / 1024;

}  // namespace

// The rotation is kept unrounded here, so `Value` can differ slightly from what a reader gets.
NetworkQuaternion::NetworkQuaternion(Quat rotation) : quaternion(rotation) {
  const Vec4 parts(rotation.x, rotation.y, rotation.z, rotation.w);
  for (std::uint32_t i = 1; i < 4; ++i) {
    if (std::abs(parts[i]) > std::abs(parts[largest])) largest = i;
  }
  for (std::uint32_t i = 0; i < integers.size(); ++i) {
    // A quaternion and its negative are the same rotation, so the signs are turned to make the
    // largest part positive, and the reader can take the positive root. The index skips the
    // largest: if that is 1, parts 0, 2 and 3 are stored.
    const float part = parts[i < largest ? i : i + 1] * Sign(parts[largest]);
    // Maps the range to 0 to 511 and rounds to the nearest step: a part of 0 lies halfway, and
    // 255.5 + 0.5 gives 256.
    integers[i] = FloorToInt(InverseLerp(MIN_VALUE, MAX_VALUE, part) * kSteps + 0.5f);
  }
}

void NetworkQuaternion::Serialize(BitWriter& writer) const {
  writer.WriteBits(largest, kIndexBits);
  for (const std::uint32_t integer : integers) writer.WriteBits(integer, bits);
}

void NetworkQuaternion::Deserialize(BitReader& reader) {
  largest = reader.ReadBits(kIndexBits);
  Vec4 parts(0);
  for (std::uint32_t i = 0; i < integers.size(); ++i) {
    integers[i] = reader.ReadBits(bits);
    parts[i < largest ? i : i + 1] =
        Lerp(MIN_VALUE, MAX_VALUE, static_cast<float>(integers[i]) / kSteps);
  }
  // Damaged bits can leave less than nothing for the largest part.
  parts[largest] = std::sqrt(std::max(1 - glm::dot(parts, parts), 0.0f));
  // The constructor takes w first, while `parts` holds it last.
  quaternion = Quat(parts.w, parts.x, parts.y, parts.z);
}

void NetworkVector3::Describe(Fields<NetworkVector3>& fields) {
  const NetworkFloatSerializableAttribute range{-8192, 8192, kPrecision};
  fields.Add("x", &NetworkVector3::x).Mark(range);
  fields.Add("y", &NetworkVector3::y).Mark(range);
  fields.Add("z", &NetworkVector3::z).Mark(range);
}

void NetworkMotionSnapshot::Describe(Fields<NetworkMotionSnapshot>& fields) {
  fields.Add("speed", &NetworkMotionSnapshot::speed)
      .Mark(NetworkFloatSerializableAttribute{0, 16, kPrecision});
  fields.Add("isMotionInteracted", &NetworkMotionSnapshot::isMotionInteracted);
  fields.Add("isShooting", &NetworkMotionSnapshot::isShooting);
  fields.Add("position", &NetworkMotionSnapshot::position);
}

// Speed and rotation may differ by a small tolerance, but the position has to match exactly.
bool NetworkMotionSnapshot::Equals(const NetworkMotionSnapshot& other) const {
  return Approximately(speed, other.speed) && isMotionInteracted == other.isMotionInteracted &&
         isShooting == other.isShooting && position.Value() == other.position.Value() &&
         Angle(rotation.Value(), other.rotation.Value()) < 1e-4f;
}

}  // namespace holdout
