#pragma once

#include <array>

#include "core/packing/bit_stream.h"
#include "engine/math/math.h"

namespace holdout {

template <class T>
class Fields;

/// Marks a field with the range and step that it would be packed to.
struct NetworkFloatSerializableAttribute {
  float MinValue = 0;
  float MaxValue = 0;
  float Precision = 0;
};

/// A rotation in 29 bits: which part is largest, and the other three.
class NetworkQuaternion final : public INetworkSerializable {
 public:
  static constexpr int bits = 9;
  static constexpr float MAX_VALUE = 0.70710677f;
  static constexpr float MIN_VALUE = -MAX_VALUE;

  explicit NetworkQuaternion(Quat rotation = kNoRotation);

  Quat Value() const { return quaternion; }
  void Serialize(BitWriter& writer) const override;
  void Deserialize(BitReader& reader) override;

 private:
  std::uint32_t largest = 0;
  std::array<std::uint32_t, 3> integers{};
  Quat quaternion;
};

/// A position as a snapshot stores it.
struct NetworkVector3 {
  static void Describe(Fields<NetworkVector3>& fields);

  explicit NetworkVector3(Vec3 value = kZero) : x(value.x), y(value.y), z(value.z) {}
  Vec3 Value() const { return {x, y, z}; }

  float x;
  float y;
  float z;
};

/// A character's motion at one moment.
struct NetworkMotionSnapshot {
  static void Describe(Fields<NetworkMotionSnapshot>& fields);

  /// Whatever their times.
  bool Equals(const NetworkMotionSnapshot& other) const;

  float speed = 0;
  bool isMotionInteracted = false;
  bool isShooting = false;
  NetworkVector3 position;
  NetworkQuaternion rotation;
  double Timestamp = 0;
};

}  // namespace holdout
