#pragma once

#include <limits>

#include "combat/magazines/i_magazine_case.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// The magazine of turrets and bats: there is always one more.
class InfiniteMagazineCase final : public BaseBehaviour, public IMagazineCase {
 public:
  int CurrentAmmoAmount() const override { return 1; }
  void SetCurrentAmmoAmount(int) override {}
  int MaxAmmoAmount() const override { return std::numeric_limits<int>::max(); }
  bool IsFullMagazine() const override { return true; }
  bool IsNoAmmo() const override { return false; }
  void DecreaseAmmoByValue(int) override {}
};

}  // namespace holdout
