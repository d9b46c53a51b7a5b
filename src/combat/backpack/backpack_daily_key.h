#pragma once

#include "combat/backpack/backpack_base.h"

namespace holdout {

/// Counts the player's daily keys. One that a bot walks over is simply out of play.
class BackpackDailyKey final : public BackpackBase {
 public:
  int KeysAmount() const { return keysAmount; }
  void SetKeysAmount(int value) { keysAmount = value; }

  bool IsPickUpLootAvailable(const LootType&) const override { return true; }
  void PickUpLoot(Loot& loot) override;

 private:
  int keysAmount = 0;
};

}  // namespace holdout
