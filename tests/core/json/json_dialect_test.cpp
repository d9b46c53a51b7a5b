/*
 * Lays JSON over an object that already holds values and checks both the outcome and the report. A
 * value in a slightly different form is taken and listed as mended; one that is missing or
 * unusable leaves the old value and is listed as lost. LaidOver returns the object together with
 * its report so that each test can check the two against each other.
 */
#include "core/json/json_dialect.h"

#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tally {
  static void Describe(Fields<Tally>& fields) {
    fields.Add("gold", &Tally::gold);
    fields.Add("gems", &Tally::gems);
    fields.Add("slots", &Tally::slots);
  }

  int gold = 0;
  int gems = 0;
  std::vector<int> slots;
};

/// Lays `json` over `before`, as a damaged file is laid over its last good copy.
std::pair<Tally, AssignReport> LaidOver(Tally before, std::string_view json) {
  AssignReport report;
  EXPECT_TRUE(
      JsonDialect::SaveFile().Assign(ValueTypeOf<Tally>(), &before, DataNode::Parse(json), report));
  return {before, report};
}

TEST(StoredJson, TakesNearKeysAndWholeNumbersInAnotherFormAndSaysSo) {
  TestGame game(EmptyScene());

  const auto [tally, report] = LaidOver({}, R"({"golD":521.0,"gems":1e1,"slots":[2.0]})");

  EXPECT_EQ(tally.gold, 521);
  EXPECT_EQ(tally.gems, 10);
  EXPECT_THAT(tally.slots, ElementsAre(2));
  EXPECT_THAT(report.lost, IsEmpty());
  // The four mends are the key "golD" and the numbers 521.0, 1e1 and 2.0, each of which is whole
  // in value but not in form.
  EXPECT_EQ(report.mended.size(), 4u);
}

TEST(StoredJson, KeepsWhatItHadWhereAValueIsMissingNullOrNoWholeNumber) {
  TestGame game(EmptyScene());
  const Tally before{.gold = 500, .gems = 10, .slots = {4, 5, 6}};

  const auto [tally, report] = LaidOver(before, R"({"gold":521.5,"slots":[7,null,"x",9]})");

  EXPECT_EQ(tally.gold, 500);
  EXPECT_EQ(tally.gems, 10);
  // A gap keeps the item that was in its place; past the old end, it closes.
  EXPECT_THAT(tally.slots, ElementsAre(7, 5, 6, 9));
  // Lost items are named by their path, with list positions counted from zero in the incoming
  // text.
  EXPECT_THAT(report.lost, ElementsAre("gold", "gems", "slots/1", "slots/2"));
}

TEST(StoredJson, TakesNoNearKeyWhereTheExactOneIsGiven) {
  TestGame game(EmptyScene());

  // An extra key that resembles a known one is ignored without a report once the exact key is
  // present. The empty list is a valid value, not a loss.
  const auto [tally, report] = LaidOver({}, R"({"gold":1,"golds":2,"gems":3,"slots":[]})");

  EXPECT_EQ(tally.gold, 1);
  EXPECT_TRUE(report.IsClean());
}

}  // namespace
}  // namespace holdout
