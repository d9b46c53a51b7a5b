/*
 * Reads sound and damaged JSON through SalvagedJson and checks what survives, which spots are
 * reported and whether the text counts as whole. The damaged texts are mostly made from one sound
 * text, with Replaced putting in the fault. Lookup then finds the same path in the salvaged and in
 * the sound tree, so that the two can be compared. The last test covers EditDistance, with which a
 * damaged key can still be matched to its real name.
 */
#include "engine/content/json_salvage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace holdout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The two literals join into one text. It has a letter of two bytes, a nested record and a list,
// and it ends with a plain member, which is reached only if reading recovers from damage before
// it.
constexpr std::string_view kSound =
    R"({"player":{"experience":521,"nickname":"Zoë","selected":1},)"
    R"("chests":[{"type":2,"slot":0},{"type":3,"slot":1}],"points":7})";

TEST(SalvagedJson, ReadsSoundTextWhole) {
  const SalvagedJson read = SalvagedJson::Read(kSound);

  EXPECT_TRUE(read.isWhole);
  EXPECT_THAT(read.damaged, IsEmpty());
  EXPECT_EQ(read.value, DataNode::Parse(kSound));
}

struct Damage {
  const char* name;
  std::string text;
  /// Members that must come through as they were.
  std::vector<std::string> kept;
  /// Where the damage is to be reported.
  std::string spot;
};

// Changes the first occurrence only. The sought text must be there, otherwise replace throws
// std::out_of_range.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  result.replace(result.find(from), from.size(), to);
  return result;
}

// Follows a path such as "chests/1": a member by key, then an item by index. An empty path gives
// the root, and a missing member or an index past the end gives null. A step into a list must be a
// number, or stoul throws.
const DataNode* Lookup(const DataNode& root, std::string_view path) {
  const DataNode* node = &root;
  while (!path.empty() && node != nullptr) {
    // The last step has no slash after it, so it takes the rest of the path.
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view step = path.substr(0, slash);
    if (node->IsList()) {
      const std::size_t index = std::stoul(std::string(step));
      node = index < node->Items().size() ? &node->Items()[index] : nullptr;
    } else {
      node = node->Find(step);
    }
    // Removes the step and its slash. The cap is for the last step, where there is no slash to
    // remove.
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return node;
}

class SalvagedJsonDamage : public testing::TestWithParam<Damage> {};

TEST_P(SalvagedJsonDamage, KeepsTheMembersAroundTheDamagedSpot) {
  const Damage& damage = GetParam();
  const DataNode sound = DataNode::Parse(kSound);

  const SalvagedJson read = SalvagedJson::Read(damage.text);

  EXPECT_FALSE(read.isWhole);
  // Other spots may be reported as well; only this one is required.
  EXPECT_THAT(read.damaged, Contains(damage.spot));
  for (const std::string& path : damage.kept) {
    const DataNode* found = Lookup(read.value, path);
    // Stops the test here, since the pointer is followed on the next line. The lookup in the sound
    // tree is not checked, so the kept paths must exist there.
    ASSERT_NE(found, nullptr) << path;
    EXPECT_EQ(*found, *Lookup(sound, path)) << path;
  }
}

// The literal with \xad is split because a hex escape would take the following 1 as another digit.
// An empty spot means the root itself. The kept lists promise only what can be told apart from the
// damage: a cut at "52" leaves something that looks like a number, but it is reported and not
// promised. After the bad quote in an item, "points" is not promised either. The names become
// parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Damages, SalvagedJsonDamage,
    testing::Values(Damage{"ByteInANumber",
                           Replaced(kSound, "521",
                                    "5\xad"
                                    "1"),
                           {"player/nickname", "player/selected", "chests", "points"},
                           "player/experience"},
                    Damage{"ByteForAColon",
                           Replaced(kSound, "\"nickname\":", "\"nickname\"\xc5"),
                           {"player/experience", "player/selected", "chests", "points"},
                           "player"},
                    Damage{"InvalidUtf8",
                           Replaced(kSound, "Zoë", "Zo\xc3\x28"),
                           {"player/experience", "player/selected", "chests", "points"},
                           "player/nickname"},
                    Damage{"LostQuote",
                           Replaced(kSound, "\"nickname\"", "\"nickname"),
                           {"player/experience", "player/selected", "chests", "points"},
                           "player"},
                    Damage{"LostBraceOfARecord",
                           Replaced(kSound, "\"player\":{", "\"player\":\x84"),
                           {"chests", "points"},
                           "player"},
                    Damage{"LostOpeningBrace",
                           Replaced(kSound, "{\"player\"", "\xff\"player\""),
                           {"player", "chests", "points"},
                           ""},
                    Damage{"BadItem",
                           Replaced(kSound, "{\"type\":2", "{\"type\":2x"),
                           {"chests/1", "points", "player"},
                           "chests/0/type"},
                    Damage{"BadQuoteInItem",
                           Replaced(kSound, "\"type\":3", "\"type\xe2\x80\x9c:3"),
                           {"chests/0", "player"},
                           "chests/1"},
                    Damage{"Cut",
                           std::string(kSound.substr(0, kSound.find("\"slot\":1"))),
                           {"player", "chests/0"},
                           "chests/1"},
                    Damage{"CutInANumber",
                           std::string(kSound.substr(0, kSound.find("521") + 2)),
                           {},
                           "player/experience"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(SalvagedJson, KeepsTheLastOfRepeatedKeysButCallsTheTextDamaged) {
  const SalvagedJson read = SalvagedJson::Read(R"({"gold":1,"gems":2,"gold":3})");

  EXPECT_FALSE(read.isWhole);
  EXPECT_EQ(read.value.At("gold"), DataNode(3));
  EXPECT_EQ(read.value.At("gems"), DataNode(2));
}

TEST(SalvagedJson, KeepsAKeyWithABadByteForItsOwnerToRecognise) {
  // The bad byte stands where the A was, and it counts as one wrong letter, hence the distance of
  // 1 below.
  const SalvagedJson read = SalvagedJson::Read("{\"Gold\xc1mount\":521,\"GemAmount\":4}");

  ASSERT_EQ(read.value.Members().size(), 2u);
  EXPECT_EQ(EditDistance(read.value.Members()[0].key, "GoldAmount"), 1);
  EXPECT_EQ(read.value.Members()[0].value, DataNode(521));
  EXPECT_FALSE(read.isWhole);
}

TEST(SalvagedJson, HoldsThePlaceOfAnUnreadableItem) {
  // The unreadable item becomes null instead of vanishing, so 3 keeps its index 2. The damage is
  // reported by index, as "1".
  const SalvagedJson read = SalvagedJson::Read("[1,\"\xff\",3]");

  EXPECT_THAT(read.value.Items(), ElementsAre(DataNode(1), DataNode(), DataNode(3)));
  EXPECT_THAT(read.damaged, ElementsAre("1"));
}

TEST(SalvagedJson, GivesNullForTextWithNothingToRead) {
  // The zero bytes need the count constructor, as a plain literal would end at the first of them.
  for (const std::string& text : {std::string(), std::string("garbage"), std::string(3, '\0')}) {
    const SalvagedJson read = SalvagedJson::Read(text);
    EXPECT_TRUE(read.value.IsNull()) << text;
    EXPECT_FALSE(read.isWhole) << text;
  }
}

TEST(SalvagedJson, CallsEveryFlippedByteAndEveryCutDamaged) {
  // Turning over all bits of a plain letter gives a byte that cannot stand alone in UTF-8, and
  // doing it to either byte of ë breaks the pair. The cuts run from the empty text to one byte
  // short of the end, so the whole text is never among them.
  for (std::size_t at = 0; at < kSound.size(); ++at) {
    std::string flipped(kSound);
    flipped[at] = static_cast<char>(~flipped[at]);
    EXPECT_FALSE(SalvagedJson::Read(flipped).isWhole) << at;
    EXPECT_FALSE(SalvagedJson::Read(kSound.substr(0, at)).isWhole) << at;
  }
}

TEST(EditDistance, CountsLettersNotBytes) {
  EXPECT_EQ(EditDistance("GoldAmount", "GoldAmount"), 0);
  EXPECT_EQ(EditDistance("GoldAmount", "GoldAmounts"), 1);
  // The ä takes two bytes but counts as one changed letter.
  EXPECT_EQ(EditDistance("playerData", "playerDäta"), 1);
  // A result of 2 means two or more: this pair needs three edits and the next one four, yet both
  // give 2.
  EXPECT_EQ(EditDistance("GemAmount", "GoldAmount"), 2);
  EXPECT_EQ(EditDistance("ab", "abcdef"), 2);
}

}  // namespace
}  // namespace holdout
