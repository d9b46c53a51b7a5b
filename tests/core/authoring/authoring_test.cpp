/*
 * Tests three independent helpers: bit-level packing for the network, replacement of placeholder
 * nodes by their templates, and copying of marked fields between two components. Reading a bit
 * stream must follow the order and widths used in writing, since the stream carries neither. Dial
 * and its Tunable mark exist only to give the field comparison something to work on.
 */
#include <gtest/gtest.h>

#include "core/authoring/nestable_node.h"
#include "core/authoring/serialized_value.h"
#include "core/packing/network_motion.h"
#include "support/test_app.h"

namespace holdout {
namespace {

TEST(BitStream, PacksFieldsLowestBitFirstAndRefusesToReadPastTheEnd) {
  BitWriter writer;
  writer.WriteBits(5, 3);
  writer.WriteBits(17, 5);
  // Only the lowest bit of 3 is kept.
  writer.WriteBits(3, 1);
  writer.WriteBits(0xDEADBEEF, 32);
  // The negated quaternion stands for the same rotation, so the result is compared by angle, which
  // does not depend on the sign, and not by components.
  const Quat rotation = -Euler(20, 130, -40);
  NetworkQuaternion(rotation).Serialize(writer);
  writer.WriteAlign();
  // The first byte is 5 + (17 << 3) = 141, or 0x8D; the single bit that follows adds 0x100, which
  // makes the 0x18D read below.
  EXPECT_EQ(writer.Bytes().front(), 0x8D);

  BitReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadBits(9), 0x18Du);
  EXPECT_EQ(reader.ReadBits(32), 0xDEADBEEF);
  NetworkQuaternion unpacked;
  unpacked.Deserialize(reader);
  EXPECT_LT(Angle(unpacked.Value(), rotation), 0.5f);
  // After the rotation only the padding is left, fewer than 3 bits, and the reader throws instead
  // of making up the rest.
  EXPECT_THROW(reader.ReadBits(3), std::out_of_range);
}

TEST(NestableNode, IsReplacedByItsTemplateAtEveryDepth) {
  TestApp app;
  SceneObject& yard = app.Make(R"({"children": {
      "Store": {"position": 2, "components": {"NestableNode": {"id": "shed"}}},
      "Ghost": {"components": {"NestableNode": {"id": "none"}}}}})");
  // One unknown id does not stop the other replacements: the error is returned, Store is still
  // filled in at its own position, and Ghost stays in place.
  const NestableNode::Result error = NestableNode::UpdateHierarchy(yard);
  EXPECT_EQ(Ref(yard.Find("Store/Door/Knob"))->Position(), Vec3(2));
  EXPECT_EQ(error.value().text, "Missing prefab with ID none");
  EXPECT_NE(yard.Find("Ghost"), nullptr);
}

struct Tunable {};

struct Dial final : Component {
  static void Describe(Fields<Dial>& fields) {
    fields.Add("level", &Dial::level).Mark(Tunable{});
    fields.Add("label", &Dial::label).Mark(Tunable{});
    fields.Add("serial", &Dial::serial);
  }
  int level = 1;
  std::string label = "low";
  int serial = 0;
};

TEST(SerializeUtility, CarriesOverOnlyTheMarkedFieldsThatDiffer) {
  TestApp app;
  Dial& plain = SceneObject::Create("Plain").AddComponent<Dial>();
  Dial& tuned = Instantiate(plain);
  // The serial differs too but carries no mark, and the label is marked but equal, so the level
  // alone counts as a change.
  tuned.level = tuned.serial = 9;
  const std::vector<SerializedField> changes =
      SerializeUtility::DiffFields(plain, tuned, typeid(Tunable));
  ASSERT_EQ(changes.size(), 1u);
  changes[0].ApplyValue(&plain);
  EXPECT_EQ(plain.level, 9);

  JSONSerializedValue stored;
  stored.SetValue(12);
  EXPECT_EQ(FromData<JSONSerializedValue>(ToData(stored)).Value<int>(), 12);
  // Asking a stored value for another type gives an empty result, whereas setting a value of
  // another type on a SerializedValue throws.
  EXPECT_FALSE(stored.Value<std::string>());
  EXPECT_THROW(SerializedValue(1.5f, "speed").SetValue(true), std::bad_variant_access);
}

}  // namespace
}  // namespace holdout
