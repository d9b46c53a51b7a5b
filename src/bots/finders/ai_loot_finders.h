#pragma once

#include <functional>

#include "bots/finders/ai_finder_base.h"
#include "combat/loot/pickups/loot.h"
#include "combat/weapons/weapon_type.h"

namespace holdout {

/// Sends a bot to the nearest loot that it has room for, or needs more than what it carries.
class AiLootFinder final : public AiFinderBase<Loot> {
 public:
  static void Describe(Fields<AiLootFinder>& fields);

  void CheckTarget() override;
  void OnTargetAchieved() override;
  Loot* IsTarget(Loot* loot) override;

  /// After a pick-up: takes the better weapon in hand, or reloads.
  void LootHandle(Loot* loot);
  /// Unless the loaded weapon in hand is the stronger.
  void TakeInHand(WeaponType type);
  /// Has the bot throw something out to make room for the loot, and then take that.
  void CheckLootNecessity(Loot* loot);

 private:
  void OnStart() override;

  /// For loot that does not fit.
  bool IsWorthMakingRoomFor(const Loot& loot) const;
  /// Empty when it has nothing to spare.
  std::function<void()> ChooseWhatToThrowOut(const Loot& loot) const;

  float findLootDistance = 10;

  bool canThrown = false;
  std::vector<Ref<Loot>> unreachableLoots;
};

/// Base of the finders of one kind of loot, which look all over the map but not into houses.
class AiLootKindFinder : public AiFinderBase<Loot> {
 public:
  void CheckTarget() override { SetClosestObjectAsTarget(); }
  void OnTargetAchieved() override;
  Loot* IsTarget(Loot* loot) override;

 private:
  virtual bool IsOfKind(const Loot& loot) const = 0;
};

class AiAmmoLootFinder final : public AiLootKindFinder {
  bool IsOfKind(const Loot& loot) const override;
};

class AiWeaponLootFinder final : public AiLootKindFinder {
  bool IsOfKind(const Loot& loot) const override;
};

/// Finds bazookas.
class AiRareLootFinder final : public AiLootKindFinder {
  bool IsOfKind(const Loot& loot) const override;
};

}  // namespace holdout
