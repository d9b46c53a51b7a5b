#include <gtest/gtest.h>

#include "core/packing/network_motion.h"

namespace holdout {
namespace {

/// The four fields of a packed rotation as they stand in its bits.
std::array<std::uint32_t, 4> Packed(Quat rotation) {
  BitWriter writer;
  NetworkQuaternion(rotation).Serialize(writer);
  writer.WriteAlign();
  BitReader reader(writer.Bytes());
  std::array<std::uint32_t, 4> fields{reader.ReadBits(2)};
  for (std::size_t i = 1; i < fields.size(); ++i) fields[i] = reader.ReadBits(9);
  return fields;
}

Quat RoundTrip(Quat rotation) {
  BitWriter writer;
  NetworkQuaternion(rotation).Serialize(writer);
  writer.WriteAlign();
  BitReader reader(writer.Bytes());
  NetworkQuaternion unpacked;
  unpacked.Deserialize(reader);
  return unpacked.Value();
}

TEST(NetworkQuaternion, LeavesOutTheLargestPartAndRoundsTheOthersToTheNearestStep) {
  struct Case {
    Quat rotation;  // w, x, y, z
    std::array<std::uint32_t, 4> packed;
  };
  // A part v is the step floor((v + 1/sqrt 2) / sqrt 2 * 511 + 0.5).
  const Case cases[] = {
      {kNoRotation, {3, 256, 256, 256}},
      // All parts alike: the earliest is left out.
      {Quat(0.5f, 0.5f, 0.5f, 0.5f), {0, 436, 436, 436}},
      // A negative largest part turns the others round: x 0, z -0.6, w 0.
      {Quat(0, 0, -0.8f, 0.6f), {1, 256, 39, 256}},
  };
  for (const Case& test : cases) EXPECT_EQ(Packed(test.rotation), test.packed) << test.packed[0];
}

TEST(NetworkQuaternion, ComesBackHalfAStepOffAndWithTheLargestPartPositive) {
  const Quat identity = RoundTrip(kNoRotation);
  EXPECT_NEAR(identity.x, 0.0013838f, 1e-6f);
  EXPECT_NEAR(identity.z, 0.0013838f, 1e-6f);
  EXPECT_NEAR(identity.w, 0.9999971f, 1e-6f);

  const Quat flipped = RoundTrip(Quat(0, 0, -0.8f, 0.6f));
  EXPECT_NEAR(flipped.x, 0.0013838f, 1e-6f);
  EXPECT_GT(flipped.y, 0.79f);
  EXPECT_NEAR(flipped.z, -0.5991727f, 1e-6f);
  EXPECT_NEAR(flipped.w, 0.0013838f, 1e-6f);
}

}  // namespace
}  // namespace holdout
