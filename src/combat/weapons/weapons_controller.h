#pragma once

#include <memory>
#include <span>
#include <vector>

#include "combat/weapons/weapon_rarity.h"
#include "combat/weapons/weapon_type.h"
#include "core/behaviour/base_behaviour.h"
#include "engine/content/table.h"

namespace holdout {

class Sprite;
class VFX;
class Weapon;

/// One row of the catalogue.
struct WeaponInfo {
  static void Describe(Fields<WeaponInfo>& fields);

  std::shared_ptr<Sprite> sprite;
  Ref<Weapon> weapon;
  bool isAmmoAsWeapon = false;  ///< It is used up as its own ammunition, like a grenade.
};

using WeaponByType = Table<WeaponType, Ref<Weapon>>;

/// The weapon catalogue (the template "weapons/catalogue"): templates, icons, what merges into
/// what, and how rarity grows.
class WeaponsController final : public BaseBehaviour {
 public:
  struct MergeRecipe {
    static void Describe(Fields<MergeRecipe>& fields);

    float weight = 0;  ///< The lightest recipe that fits wins.
    WeaponType firstWeapon = WeaponType::None;
    WeaponType secondWeapon = WeaponType::None;
    WeaponType resultWeapon = WeaponType::None;
  };

  struct RarityIcons {
    static void Describe(Fields<RarityIcons>& fields);

    WeaponRarity rarity = WeaponRarity::White;
    std::shared_ptr<Sprite> raritySprite;  ///< Behind a slot's icon.
    Ref<VFX> rarityVFX;                    ///< Played on a slot that reaches the rarity.
  };

  struct RaritySettings {
    static void Describe(Fields<RaritySettings>& fields);

    WeaponRarity rarity = WeaponRarity::White;
    float damageFactor = 1;
    float pointsToUpgrade = 0;  ///< What it costs to reach this rarity.
    float accruedPoints = 0;    ///< What a picked-up copy of this rarity is worth.
  };

  /// A settings file, so that many kinds can climb the same way.
  struct RarityLadder {
    static void Describe(Fields<RarityLadder>& fields);

    std::vector<RaritySettings> steps;
  };

  struct RarityWeapon {
    static void Describe(Fields<RarityWeapon>& fields);

    WeaponType weaponType = WeaponType::None;
    std::shared_ptr<RarityLadder> raritySettings;
  };

  struct RarityWeaponPair {
    static void Describe(Fields<RarityWeaponPair>& fields);

    WeaponType inSlotWeapon = WeaponType::None;
    WeaponType pickUpWeapon = WeaponType::None;
  };

  /// The weapon that a pick-up belongs to, if it is carried, and its kind.
  struct UpgradeTarget {
    Weapon* weapon = nullptr;
    WeaponType weaponType = WeaponType::None;
  };

  static void Describe(Fields<WeaponsController>& fields);

  /// The length of the reload animation, in seconds.
  static constexpr float RealodingTime() { return 1.367f; }
  bool IsRarityEnabled() const { return isRarityEnabled; }

  // Lookups give null for what the catalogue lacks.

  Weapon* CreateHandHeldWeaponByType(WeaponType type, SceneObject& parent) const;
  const WeaponInfo* GetWeaponInfo(WeaponType weaponType) const;
  /// -1 without a template.
  int GetWeaponPowerByType(WeaponType weaponType) const;
  std::shared_ptr<Sprite> GetBackpackWeaponSprite(WeaponType type) const;
  std::shared_ptr<Sprite> GetBackpackWeaponRaritySprite(WeaponRarity rarity) const;
  VFX* GetBackpackWeaponRarityVFX(WeaponRarity rarity) const;

  /// Only two weapons of one kind merge.
  const MergeRecipe* GettMergeRecipe(WeaponType firstWeapon, WeaponType secondWeapon) const;
  const MergeRecipe* GetMergeRecipeByResultWeapon(WeaponType resultWeapon) const;
  UpgradeTarget CheckDualWeaponInExistingSlots(std::span<Weapon* const> existingWeapons,
                                               WeaponType newWeaponType) const;

  /// False for kinds whose rarity never changes.
  bool IsWeaponRarityIsMAX(const Weapon& weapon) const;
  /// Applies the pick-up of another copy, of `rarity`, to the weapon.
  void UpgradeWeaponRarity(Weapon& weapon, WeaponRarity rarity) const;
  void UpdateUpgradingWeapon(Weapon* upgradingWeapon, WeaponType newWeaponType,
                             WeaponRarity newWeaponRarity) const;
  void UpgradeWeaponByRarity(Weapon& upgradingWeapon, WeaponType newWeaponType,
                             WeaponRarity newWeaponRarity) const;

 private:
  void OnCreate() override;

  const Weapon* FindTemplate(WeaponType type) const;
  bool IsIgnorable(WeaponType type) const;

  WeaponByType handHeldWeapons;
  std::vector<WeaponInfo> weaponInfo;
  std::vector<RarityIcons> rarityIcons;
  std::vector<MergeRecipe> mergeRecipes;
  bool isRarityEnabled = false;
  std::vector<RarityWeapon> rarityWeapons;
  std::vector<RarityWeaponPair> rarityDualWeaponPairs;
  std::vector<WeaponType> ignorableWeapons;

  Table<WeaponType, WeaponInfo> backpackWeaponByType;
};

}  // namespace holdout
