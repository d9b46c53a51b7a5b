#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/feats/explosion_achievement.h"
#include "combat/weapons/weapon_type.h"
#include "engine/content/table.h"

namespace holdout {

class Sprite;

/// What earns each feat, and how it is announced. What a table lacks is zero, empty or null.
class AchievementSettings {
 public:
  enum class AchievmentType {
    DoubleWeapon = 0,
    DoubleKill = 1,
    ChainKill = 2,
    InLeavesKill = 3,
    FirstBlood = 4,
    QuickTwoKills = 5,
    QuickThreeKills = 6,
    WallDestroyer = 7,
    BoxDestroyer = 8,
    WindowDestroyer = 9,
    BarrelDestroyer = 10,
  };
  using StuffType = ExplosionAchievement::StuffType;

  static void Describe(Fields<AchievementSettings>& fields);

  float TwoKillTime() const { return twoKillTime; }
  float ThreeKillTime() const { return threeKillTime; }
  /// Merging these earns nothing.
  const std::vector<WeaponType>& DoubleWeaponExeptions() const { return doubleWeaponExeptions; }

  /// How many of them make a feat.
  int GetValueByType(StuffType type) const;
  AchievmentType GetAchievmentType(StuffType type) const;
  std::string GetTextByType(AchievmentType type) const;
  std::shared_ptr<Sprite> GetSpriteByType(AchievmentType type) const;

 private:
  float twoKillTime = 10;
  float threeKillTime = 10;
  Table<StuffType, int> stuffToDestroy;
  Table<AchievmentType, std::string> achievementTexts;
  Table<StuffType, AchievmentType> achievementTypes;
  Table<AchievmentType, std::shared_ptr<Sprite>> achievementImages;
  std::vector<WeaponType> doubleWeaponExeptions;
};

}  // namespace holdout
