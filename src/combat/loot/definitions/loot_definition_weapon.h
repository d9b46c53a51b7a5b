#pragma once

#include <optional>
#include <vector>

#include "combat/loot/definitions/loot_definition.h"
#include "combat/weapons/weapon_rarity.h"

namespace holdout {

class MeshRenderer;

/// A weapon lying on the ground, with its rarity and the rounds that come with it.
class LootDefinitionWeapon final : public LootDefinition {
 public:
  struct Data {
    static void Describe(Fields<Data>& fields);

    holdout::WeaponRarity weaponRarity = holdout::WeaponRarity::White;
    float rarityPoints = 0;
    int ammoAmount = 0;
  };

  static void Describe(Fields<LootDefinitionWeapon>& fields);

  WeaponType GetWeaponType() const { return lootType.weaponType; }
  /// What it was thrown with, or else what was authored.
  const Data& ActualData() const { return actualData ? *actualData : data; }
  WeaponRarity GetWeaponRarity() const { return ActualData().weaponRarity; }
  int InitialAmmoAmount() const { return ActualData().ammoAmount; }
  float RarityPoints() const { return ActualData().rarityPoints; }

  /// Takes on the data, and the look of its rarity.
  void Initialize(std::optional<Data> thrownWith);
  void SetMaterial(WeaponRarity rarity);
  void SpawnOnPickUpVFX() override;

 private:
  std::vector<Ref<MeshRenderer>> meshes;
  Ref<MeshRenderer> outlineMesh;
  Data data;

  std::optional<Data> actualData;
};

}  // namespace holdout
