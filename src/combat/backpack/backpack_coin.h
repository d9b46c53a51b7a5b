#pragma once

#include "combat/backpack/backpack_base.h"

namespace holdout {

/// Counts the coins of one match; the player's become gold at its end.
class BackpackCoin final : public BackpackBase {
 public:
  int CoinsAmount() const { return coinsAmount; }
  void SetCoinsAmount(int value) { coinsAmount = value; }

  void Initialize(Character& owner, const BackpackSlotGroups& groups) override;
  bool IsPickUpLootAvailable(const LootType&) const override { return true; }
  void PickUpLoot(Loot& loot) override;

 private:
  int coinsAmount = 0;
};

}  // namespace holdout
