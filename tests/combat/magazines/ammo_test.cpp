/*
 * Checks that an ammunition count stops at its maximum and at 0, and what its subscribers hear: 30
 * less 12 is 18, and 18 less 99 is 0.
 */
#include "combat/magazines/ammo.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(Ammo, StaysWithinItsLimitsAndReportsEveryRequestForAChange) {
  Ammo ammo(WeaponType::Uzi, Ammo::Type::Default, 30);
  ammo.SetMaxAmount(30);
  std::vector<int> reported;
  ammo.OnAmmoChanged.Subscribe([&](Ammo& changed) { reported.push_back(changed.Amount()); });

  ammo.SetAmount(30);
  ammo.ChangeAmount(5);
  ammo.ReduceAmount(12);
  ammo.ReduceAmount(99);

  EXPECT_EQ(reported, (std::vector{30, 18, 0}));
}

}  // namespace
}  // namespace holdout
