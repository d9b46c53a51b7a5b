/*
 * Answers questions about weapon types from content tables and applies rarity upgrades to weapons.
 * Lookups report a missing row as null, or as -1 for a power, so callers have to allow for it.
 * OnCreate must run before weapon info or merge recipes are asked for, because it fills the map by
 * type and puts the recipes in order. UpdateUpgradingWeapon is where an upgrade is decided: it
 * either raises the rarity directly or has UpgradeWeaponByRarity convert the pick-up into points.
 */
#include "combat/weapons/weapons_controller.h"

#include <algorithm>

#include "characters/effects/vfx.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {
namespace {

/// The first row whose `key` has that value, or null.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*key, Key value) {
  // The result points into the vector itself, so it holds only as long as the table is not resized
  // or reordered.
  const auto found = std::ranges::find(rows, value, key);
  return found != rows.end() ? &*found : nullptr;
}

// Has no upper bound of its own. UpgradeWeaponByRarity calls it just when a step lies above the
// current rarity, which keeps the result within the enum.
WeaponRarity NextRarity(WeaponRarity rarity) {
  return static_cast<WeaponRarity>(static_cast<int>(rarity) + 1);
}

}  // namespace

void WeaponInfo::Describe(Fields<WeaponInfo>& fields) {
  fields.Add("sprite", &WeaponInfo::sprite);
  // OnCreate dereferences this weapon to learn the row's type, with no null test.
  fields.Add("weapon", &WeaponInfo::weapon).Required();
  fields.Add("isAmmoAsWeapon", &WeaponInfo::isAmmoAsWeapon);
}

void WeaponsController::MergeRecipe::Describe(Fields<MergeRecipe>& fields) {
  fields.Add("weight", &MergeRecipe::weight);
  fields.Add("firstWeapon", &MergeRecipe::firstWeapon).Required();
  fields.Add("secondWeapon", &MergeRecipe::secondWeapon).Required();
  fields.Add("resultWeapon", &MergeRecipe::resultWeapon).Required();
}

void WeaponsController::RarityIcons::Describe(Fields<RarityIcons>& fields) {
  fields.Add("rarity", &RarityIcons::rarity).Required();
  fields.Add("raritySprite", &RarityIcons::raritySprite);
  fields.Add("rarityVFX", &RarityIcons::rarityVFX);
}

void WeaponsController::RaritySettings::Describe(Fields<RaritySettings>& fields) {
  fields.Add("rarity", &RaritySettings::rarity).Required();
  fields.Add("damageFactor", &RaritySettings::damageFactor);
  fields.Add("pointsToUpgrade", &RaritySettings::pointsToUpgrade);
  fields.Add("accruedPoints", &RaritySettings::accruedPoints);
}

void WeaponsController::RarityLadder::Describe(Fields<RarityLadder>& fields) {
  fields.Add("steps", &RarityLadder::steps);
}

void WeaponsController::RarityWeapon::Describe(Fields<RarityWeapon>& fields) {
  fields.Add("weaponType", &RarityWeapon::weaponType).Required();
  // UpgradeWeaponByRarity reads the ladder's steps through this reference without testing it.
  fields.Add("raritySettings", &RarityWeapon::raritySettings).Required();
}

void WeaponsController::RarityWeaponPair::Describe(Fields<RarityWeaponPair>& fields) {
  fields.Add("inSlotWeapon", &RarityWeaponPair::inSlotWeapon).Required();
  fields.Add("pickUpWeapon", &RarityWeaponPair::pickUpWeapon).Required();
}

void WeaponsController::Describe(Fields<WeaponsController>& fields) {
  fields.Add("handHeldWeapons", &WeaponsController::handHeldWeapons);
  fields.Add("weaponInfo", &WeaponsController::weaponInfo);
  fields.Add("rarityIcons", &WeaponsController::rarityIcons);
  fields.Add("mergeRecipes", &WeaponsController::mergeRecipes);
  fields.Add("isRarityEnabled", &WeaponsController::isRarityEnabled);
  fields.Add("rarityWeapons", &WeaponsController::rarityWeapons);
  fields.Add("rarityDualWeaponPairs", &WeaponsController::rarityDualWeaponPairs);
  fields.Add("ignorableWeapons", &WeaponsController::ignorableWeapons);
}

void WeaponsController::OnCreate() {
  for (const WeaponInfo& info : weaponInfo) {
    // The type comes from the weapon itself, and if two rows share a type the later one wins.
    backpackWeaponByType[info.weapon->GetWeaponType()] = info;
  }
  // Lowest weight comes first, and recipes of equal weight keep their order from content. Both
  // recipe lookups return the first match, so this order decides which recipe wins.
  std::ranges::stable_sort(mergeRecipes, {}, &MergeRecipe::weight);
}

// Null covers both a type with no entry and an entry whose reference is empty.
const Weapon* WeaponsController::FindTemplate(WeaponType type) const {
  const Ref<Weapon>* found = handHeldWeapons.Find(type);
  return found != nullptr ? found->Get() : nullptr;
}

// The new weapon is an instance of the template, placed under `parent`; the template itself stays
// as it is.
Weapon* WeaponsController::CreateHandHeldWeaponByType(WeaponType type, SceneObject& parent) const {
  const Weapon* original = FindTemplate(type);
  return original != nullptr ? &Instantiate(*original, &parent) : nullptr;
}

const WeaponInfo* WeaponsController::GetWeaponInfo(WeaponType weaponType) const {
  return backpackWeaponByType.Find(weaponType);
}

int WeaponsController::GetWeaponPowerByType(WeaponType weaponType) const {
  const Weapon* original = FindTemplate(weaponType);
  // An unknown type gets -1, which is below the default power of 0 that a weapon has when content
  // sets none.
  return original != nullptr ? original->WeaponPower() : -1;
}

std::shared_ptr<Sprite> WeaponsController::GetBackpackWeaponSprite(WeaponType type) const {
  const WeaponInfo* info = GetWeaponInfo(type);
  return info != nullptr ? info->sprite : nullptr;
}

std::shared_ptr<Sprite> WeaponsController::GetBackpackWeaponRaritySprite(
    WeaponRarity rarity) const {
  const RarityIcons* icons = FindRow(rarityIcons, &RarityIcons::rarity, rarity);
  return icons != nullptr ? icons->raritySprite : nullptr;
}

VFX* WeaponsController::GetBackpackWeaponRarityVFX(WeaponRarity rarity) const {
  const RarityIcons* icons = FindRow(rarityIcons, &RarityIcons::rarity, rarity);
  return icons != nullptr ? icons->rarityVFX.Get() : nullptr;
}

const WeaponsController::MergeRecipe* WeaponsController::GettMergeRecipe(
    WeaponType firstWeapon, WeaponType secondWeapon) const {
  // Two different types never merge here, whatever the recipes say.
  if (firstWeapon != secondWeapon) return nullptr;
  for (const MergeRecipe& recipe : mergeRecipes) {
    if (recipe.firstWeapon == firstWeapon && recipe.secondWeapon == secondWeapon) return &recipe;
  }
  return nullptr;
}

const WeaponsController::MergeRecipe* WeaponsController::GetMergeRecipeByResultWeapon(
    WeaponType resultWeapon) const {
  return FindRow(mergeRecipes, &MergeRecipe::resultWeapon, resultWeapon);
}

WeaponsController::UpgradeTarget WeaponsController::CheckDualWeaponInExistingSlots(
    std::span<Weapon* const> existingWeapons, WeaponType newWeaponType) const {
  const RarityWeaponPair* pair =
      FindRow(rarityDualWeaponPairs, &RarityWeaponPair::pickUpWeapon, newWeaponType);
  // If a pair row lists Uzi as picked up and DualUzi as in the slot, picking up an Uzi searches
  // for a DualUzi. The type searched for is returned even when no such weapon is carried, with a
  // null weapon beside it.
  const WeaponType type = pair != nullptr ? pair->inSlotWeapon : newWeaponType;
  // The search calls GetWeaponType through each pointer, so the span must hold no null entries;
  // empty slots have to be left out beforehand.
  const auto carried = std::ranges::find(existingWeapons, type, &Weapon::GetWeaponType);
  return {carried != existingWeapons.end() ? *carried : nullptr, type};
}

bool WeaponsController::IsIgnorable(WeaponType type) const {
  return std::ranges::find(ignorableWeapons, type) != ignorableWeapons.end();
}

bool WeaponsController::IsWeaponRarityIsMAX(const Weapon& weapon) const {
  // An ignorable weapon never counts as being at the maximum, so false does not by itself mean
  // that it can be upgraded. That is why UpgradeWeaponRarity tests for ignorable types as well.
  return !IsIgnorable(weapon.GetWeaponType()) && weapon.CurrentRarity() >= kHighestRarity;
}

void WeaponsController::UpgradeWeaponRarity(Weapon& weapon, WeaponRarity rarity) const {
  if (IsIgnorable(weapon.GetWeaponType()) || IsWeaponRarityIsMAX(weapon)) return;
  UpdateUpgradingWeapon(&weapon, weapon.GetWeaponType(), rarity);
}

// A find of higher rarity lifts the weapon straight to that rarity: White meeting Blue becomes
// Blue. An equal or lower one is worth points instead, so a Blue weapon meeting a Green one
// collects towards its next step.
void WeaponsController::UpdateUpgradingWeapon(Weapon* upgradingWeapon, WeaponType newWeaponType,
                                              WeaponRarity newWeaponRarity) const {
  if (upgradingWeapon == nullptr) return;
  if (upgradingWeapon->CurrentRarity() < newWeaponRarity) {
    upgradingWeapon->SetCurrentRarity(newWeaponRarity);
  } else {
    UpgradeWeaponByRarity(*upgradingWeapon, newWeaponType, newWeaponRarity);
  }
}

void WeaponsController::UpgradeWeaponByRarity(Weapon& upgradingWeapon, WeaponType newWeaponType,
                                              WeaponRarity newWeaponRarity) const {
  // Two ladders are involved: the picked-up type's ladder says how many points the find is worth,
  // and the weapon's own ladder says what each step costs. If either row or the matching step is
  // missing, the weapon is left unchanged.
  const RarityWeapon* picked = FindRow(rarityWeapons, &RarityWeapon::weaponType, newWeaponType);
  const RarityWeapon* own =
      FindRow(rarityWeapons, &RarityWeapon::weaponType, upgradingWeapon.GetWeaponType());
  if (picked == nullptr || own == nullptr) return;
  const RaritySettings* worth =
      FindRow(picked->raritySettings->steps, &RaritySettings::rarity, newWeaponRarity);
  if (worth == nullptr) return;

  float points = upgradingWeapon.RatiryPoints() + worth->accruedPoints;
  // One find can pay for several steps. A White weapon with 30 points and prices of 10 for Green,
  // 15 for Blue and 40 for Violet pays 10 and then 15, ends up Blue and has 5 left. The ladder is
  // walked once and the rarity rises by one per paid step, so the steps must be listed in
  // ascending rarity without gaps; OnCreate does not sort them.
  for (const RaritySettings& step : own->raritySettings->steps) {
    if (step.rarity <= upgradingWeapon.CurrentRarity() || points < step.pointsToUpgrade) continue;
    points -= step.pointsToUpgrade;
    upgradingWeapon.SetCurrentRarity(NextRarity(upgradingWeapon.CurrentRarity()));
    upgradingWeapon.SetDamageFactor(step.damageFactor);
  }
  // What is left over is kept on the weapon and counts towards the next upgrade.
  upgradingWeapon.SetRatiryPoints(points);
}

}  // namespace holdout
