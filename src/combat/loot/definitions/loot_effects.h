#pragma once

#include <memory>
#include <vector>

#include "combat/weapons/weapon_rarity.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Material;
class VFX;

/// How each rarity looks on the ground. Asking for one that is not listed throws.
class LootGlow {
 public:
  struct EffectByRarity {
    static void Describe(Fields<EffectByRarity>& fields);

    WeaponRarity rarity = WeaponRarity::White;
    Color rarityRimColor = kWhite;
    Ref<SceneObject> effect;
    std::shared_ptr<Material> material;
    Ref<VFX> pickUpVFXPrefab;
  };

  static void Describe(Fields<LootGlow>& fields);

  SceneObject& GetEffect(WeaponRarity rarity = WeaponRarity::White) const;
  std::shared_ptr<Material> GetMaterial(WeaponRarity rarity = WeaponRarity::White) const;
  Color GetColorForRarity(WeaponRarity rarity = WeaponRarity::White) const;
  VFX& GetPickUpVFXPrefab(WeaponRarity rarity = WeaponRarity::White) const;

 private:
  const EffectByRarity& Find(WeaponRarity rarity) const;

  std::vector<EffectByRarity> effectPairs;
};

/// Makes a pick-up glow.
class LootEffects final : public BaseBehaviour {
 public:
  static void Describe(Fields<LootEffects>& fields);

  const LootGlow& Glow() const { return *lootGlow; }
  /// Glows add up: a rarity's is laid over the plain one.
  void SetEffect(WeaponRarity rarity = WeaponRarity::White);

 private:
  std::shared_ptr<LootGlow> lootGlow;
  Ref<SceneObject> vfxAnchor;
};

}  // namespace holdout
