#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/character_type.h"
#include "progression/upgrades/upgrade_action.h"

namespace holdout {

class Sprite;

/// One fighter's card: its pictures, and the stats and prices of its levels. Level 0 is locked.
struct UpgradeIdentifier {
  /// A level's stats, and the price of leaving it for the next.
  struct LevelInfo {
    static void Describe(Fields<LevelInfo>& fields);

    std::shared_ptr<IUpgradeAction> actionAsset;
    int costCards = 0;  ///< Held in all: cards are never spent.
    int costGold = 0;
  };

  static void Describe(Fields<UpgradeIdentifier>& fields);

  int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }
  // A level beyond the table reads as the last.
  const IUpgradeAction* GetLevelAction(int level) const { return Row(level).actionAsset.get(); }
  int GetLevelCostCards(int level) const { return Row(level).costCards; }
  int GetLevelCostCold(int level) const { return Row(level).costGold; }

  std::string valueID;  ///< Part of preference keys and badge ids.
  std::vector<LevelInfo> levels;
  std::shared_ptr<Sprite> lockedIcon;
  std::shared_ptr<Sprite> unlockedIcon;
  std::shared_ptr<Sprite> smallIcon;
  std::string cardName;
  CharacterType characterType = CharacterType::None;

 private:
  const LevelInfo& Row(int level) const;
};

}  // namespace holdout
