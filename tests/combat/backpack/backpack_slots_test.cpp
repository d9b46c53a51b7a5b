/*
 * Tests two small parts of the backpack without a fight: the search for a free slot and the
 * reading of the ammunition table from JSON. The slots are built by hand without an owner, since
 * the search needs only their index and state.
 */
#include "combat/backpack/backpack_base.h"
#include "combat/backpack/backpack_tables.h"
#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

// Counts as taken without a real item having to be put in it.
class FilledSlot final : public BackpackSlot {
 public:
  using BackpackSlot::BackpackSlot;
  bool IsEmpty() const override { return false; }
};

TEST(BackpackBase, TheAvailableSlotIsTheEmptyEnabledOneOfLowestIndex) {
  TestGame game(EmptyScene());
  const auto empty = [](int index) { return std::make_shared<BackpackSlot>(nullptr, index); };
  const auto disabled = [](int index) {
    return std::make_shared<BackpackSlot>(nullptr, index, false, true);
  };
  const auto filled = [](int index) { return std::make_shared<FilledSlot>(nullptr, index); };

  const std::vector<std::shared_ptr<BackpackSlot>> slots = {empty(5), disabled(1), filled(0),
                                                            empty(2), empty(4)};
  // Slot 0 is filled and slot 1 disabled, so index 2 wins. The answer is 3 because the function
  // returns the position in the list, not the slot's own index.
  EXPECT_EQ(BackpackBase::GetAvailableSlotIdx(slots), 3);
  EXPECT_EQ(BackpackBase::GetAvailableSlotIdx(
                std::vector<std::shared_ptr<BackpackSlot>>{disabled(0), filled(1)}),
            -1);
}

TEST(BackpackTables, ReadAsDesignersWriteThem) {
  TestGame game(EmptyScene());
  const auto ammo = FromData<BackpackAmmoByType>(
      DataNode::Parse(R"({ "Default": { "weaponType": "Uzi", "maxAmount": 90 } })"));
  ASSERT_NE(ammo.TryGetValue(Ammo::Type::Default), nullptr);
  EXPECT_EQ(ammo.TryGetValue(Ammo::Type::Default)->maxAmount, 90);
  // A key that was not written gives null rather than an entry with default values.
  EXPECT_EQ(ammo.TryGetValue(Ammo::Type::None), nullptr);
}

}  // namespace
}  // namespace holdout
