/*
 * Declares the kinds of pick-up other than weapons, each adding to the common definition the
 * authored values that tell what it gives. Coins and daily keys share a treasure base, which
 * brings its own effects in place of the glow's pick-up effect. The values are filled in through
 * Describe and, apart from it, only read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/disguise/box_type.h"
#include "combat/loot/definitions/loot_definition.h"

namespace holdout {

class Sprite;

/// A pack with some rounds for every kind of gun.
class LootDefinitionAmmo final : public LootDefinition {
 public:
  // One row of the pack: how many rounds it holds for one type of weapon. A type may have one row
  // at most, or OnCreate throws.
  struct AmmoData {
    static void Describe(Fields<AmmoData>& fields);

    WeaponType weaponType = WeaponType::None;
    int amount = 0;
  };

  static void Describe(Fields<LootDefinitionAmmo>& fields);

  /// Null for a kind that is not listed.
  const AmmoData* GetAmmoData(WeaponType weaponType) const;
  // Answers for any type, falling back on defaultAmmoAmount where GetAmmoData would give null.
  int GetAmmoAmount(WeaponType weaponType) const;

 private:
  void OnCreate() override;

  std::vector<AmmoData> ammosData;
  int defaultAmmoAmount = 1;
};

/// Base of the pick-ups that are only counted, and that have effects of their own.
class LootDefinitionTreasure : public LootDefinition {
 public:
  static void Describe(Fields<LootDefinitionTreasure>& fields);

  void SpawnOnPickUpVFX() override;

 protected:
  // A subclass that overrides this has to call it, or the treasure's effect is not made.
  void OnStart() override;

 private:
  Ref<SceneObject> effectAnchor;
  Ref<SceneObject> effect;
  Ref<VFX> pickUpVFX;
};

class LootDefinitionCoin final : public LootDefinitionTreasure {
 public:
  static void Describe(Fields<LootDefinitionCoin>& fields);

  int CoinsAmount() const { return coinsAmout; }

 private:
  int coinsAmout = 0;
};

// Reports itself to the DailyKeysController when it starts, besides carrying its number of keys.
class LootDefinitionDailyKey final : public LootDefinitionTreasure {
 public:
  static void Describe(Fields<LootDefinitionDailyKey>& fields);

  int KeysAmount() const { return keysAmout; }

 private:
  void OnStart() override;

  int keysAmout = 0;
};

class LootDefinitionHealthKit final : public LootDefinition {
 public:
  static void Describe(Fields<LootDefinitionHealthKit>& fields);

  // LootFactory picks its template by this value and not by lootType.healthKitType, which is
  // authored separately.
  HealthKitType KitType() const { return kitType; }

 private:
  void OnStart() override { Initialize(); }

  HealthKitType kitType = HealthKitType::None;
};

class LootDefinitionShield final : public LootDefinition {
 public:
  static void Describe(Fields<LootDefinitionShield>& fields);

  // As with the kits, LootFactory matches on this and not on lootType.shieldType.
  ShieldType GetShieldType() const { return shieldType; }

 private:
  void OnStart() override { Initialize(); }

  ShieldType shieldType = ShieldType::None;
};

/// A disguise. No section of the backpack takes these.
class LootDefinitionBox final : public LootDefinition {
 public:
  static void Describe(Fields<LootDefinitionBox>& fields);

  BoxType GetBoxType() const { return boxType; }
  // Neither icon is marked as required, so either pointer can be null.
  const std::shared_ptr<Sprite>& IconImage() const { return iconImage; }
  const std::shared_ptr<Sprite>& RarityIconImage() const { return rarityIconImage; }

 private:
  BoxType boxType = BoxType::None;
  std::shared_ptr<Sprite> iconImage;
  std::shared_ptr<Sprite> rarityIconImage;
};

enum class BacksightType : std::uint8_t { None = 0, X2 = 1, X4 = 2, X8 = 3 };

/// A sight. No section of the backpack takes these.
class LootDefinitionBacksight final : public LootDefinition {
 public:
  static void Describe(Fields<LootDefinitionBacksight>& fields);

  BacksightType GetBacksightType() const { return backsightType; }
  // Authored on its own; nothing here derives it from the backsight type.
  float Zoom() const { return zoom; }

 private:
  BacksightType backsightType = BacksightType::None;
  float zoom = 50;
};

}  // namespace holdout
