/*
 * Keeps a table of spare rounds by weapon kind in step with the counters in the carried weapons'
 * slots. Changes to a carried kind go through `SetReserve`: it writes the table, then sets the
 * slot's counter, whose change event writes the capped amount back and tells listeners. A kind
 * without a slot stops at the table. The fullness flag kept along the way decides whether more
 * ammunition may be picked up.
 */
#include "combat/backpack/backpack_ammo.h"

#include <algorithm>
#include <stdexcept>

#include "characters/character.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/fields.h"
#include "match/game_manager.h"

namespace holdout {
namespace {

// Throws for a kind missing from the catalogue, rather than treating it as one that takes rounds
// from packs.
bool IsItsOwnAmmo(WeaponType type) {
  const WeaponInfo* info = GameManager::Instance().GetWeaponsController().GetWeaponInfo(type);
  if (info == nullptr) throw std::out_of_range("The catalogue has no " + EnumName(type));
  return info->isAmmoAsWeapon;
}

}  // namespace

void BackpackAmmo::Describe(Fields<BackpackAmmo>& fields) {
  BackpackBase::Describe(fields);
  fields.Add("slotsCapacity", &BackpackAmmo::slotsCapacity);
}

void BackpackAmmo::Initialize(Character& owner, const BackpackSlotGroups& groups) {
  BackpackBase::Initialize(owner, groups);
  ammoAmountByType.clear();
}

BackpackWeapon& BackpackAmmo::WeaponsBackpack() const {
  return *Ref(character->Info().GetBackpackWeapon());
}

int BackpackAmmo::GetCapacityForType(WeaponType weaponType) const {
  if (const int* capacity = slotsCapacity.Find(weaponType)) return *capacity;
  throw std::out_of_range("No ammunition capacity for " + EnumName(weaponType));
}

int BackpackAmmo::GetTotalAmmoAmount(WeaponType weaponType) const {
  const int* amount = ammoAmountByType.Find(weaponType);
  return amount != nullptr ? *amount : 0;
}

// Needing 30 with 12 in reserve gives 12; a kind never counted gives 0. Passing the result to
// `ConsumeAmmo` keeps the reserve from dropping below zero.
int BackpackAmmo::GetAvailableAmmoAmount(WeaponType weaponType, int neededValueToConsume) const {
  return std::min(neededValueToConsume, GetTotalAmmoAmount(weaponType));
}

void BackpackAmmo::UpdateBackpackState(WeaponType weaponType, int value) {
  ammoAmountByType[weaponType] = value;
  // The flag can turn true here only while a single kind is counted; with more kinds it can only
  // stay true or drop. If one kind is at its cap of 90, a second arriving with 10 of 30 clears it.
  // The capacity is looked up only when the flag may hold, and a missing row then throws.
  const bool mayBeFull = ammoAmountByType.size() == 1 || isBackpackFull;
  isBackpackFull = mayBeFull && value >= GetCapacityForType(weaponType);
}

void BackpackAmmo::SetReserve(WeaponType weaponType, int value) {
  UpdateBackpackState(weaponType, value);
  BackpackWeaponSlot* slot = WeaponsBackpack().FindSlot(weaponType);
  if (slot == nullptr) return;

  // The slot's counter does the capping, and reports back.
  Ammo& counter = slot->GetAmmo();
  counter.SetMaxAmount(GetCapacityForType(weaponType));
  // `SetReserve` runs many times for the same counter, so the old subscription goes first, or each
  // change would be reported repeatedly. Subscribing before `SetAmount` lets the capped amount
  // reach the table.
  counter.OnAmmoChanged.UnsubscribeAll(this);
  counter.OnAmmoChanged.Subscribe(this, &BackpackAmmo::Ammo_OnAmmoChanged);
  counter.SetAmount(value);
}

void BackpackAmmo::Ammo_OnAmmoChanged(Ammo& counter) {
  UpdateBackpackState(counter.GetWeaponType(), counter.Amount());
  OnAmmoAmountChanged(*this, counter.GetWeaponType(), counter.Amount());
}

void BackpackAmmo::ReloadWeaponInHand() const {
  if (IMagazineCase* magazine = character->CurrentWeapon().GetMagazineCase()) {
    magazine->StartReload();
  }
}

void BackpackAmmo::PickUpLoot(Loot& loot) {
  if (const auto* pack = dynamic_cast<LootDefinitionAmmo*>(&loot.BoundLootDefinition())) {
    for (const auto& [type, capacity] : slotsCapacity) {
      // Weapons that are their own ammunition gain nothing from a pack. The other kinds with a
      // capacity row gain rounds even when not carried, and those wait in the table uncapped.
      if (IsItsOwnAmmo(type)) continue;
      SetReserve(type, GetTotalAmmoAmount(type) + pack->GetAmmoAmount(type));
    }
  }
  // The weapon in hand may have been waiting for rounds, so a reload starts as soon as the reserve
  // is updated. The loot is destroyed even if its definition is not an ammunition pack.
  ReloadWeaponInHand();
  Destroy(loot.Object());
}

void BackpackAmmo::PickUpWeapon(WeaponType weaponType, int ammoAmount) {
  if (WeaponsBackpack().HasWeapon(weaponType)) SetReserve(weaponType, ammoAmount);
  ReloadWeaponInHand();
}

void BackpackAmmo::MergeWeaponsAmmo(WeaponType sourceWeapon, WeaponType targetWeapon,
                                    int ammoAmount) {
  // Taken before the row is removed, or it would read as 0. An inherited 20 and an added 30 give
  // the target 50, replacing what it had; if the target is not carried, nothing is stored.
  const int inherited = GetTotalAmmoAmount(sourceWeapon);
  ammoAmountByType.Remove(sourceWeapon);
  PickUpWeapon(targetWeapon, ammoAmount + inherited);
}

void BackpackAmmo::ConsumeAmmo(WeaponType weaponType, int consumeValue) {
  if (!WeaponsBackpack().HasWeapon(weaponType)) return;
  SetReserve(weaponType, GetTotalAmmoAmount(weaponType) - consumeValue);
}

void BackpackAmmo::ThrowOutLoot(WeaponType weaponType) {
  ammoAmountByType.Remove(weaponType);
  // With no weapon left to fire and so to make room, a full backpack would stay full for good.
  const BackpackWeapon::SlotList& carried = WeaponsBackpack().WeaponsSlots();
  const auto isFull = [](const auto& slot) { return slot->GetAmmo().IsFullSlot(); };
  // `all_of` is true for an empty list, hence the separate test for carried weapons.
  isBackpackFull = !carried.empty() && std::ranges::all_of(carried, isFull);
}

// One pack flies whatever the reserve holds, matching the 1 from `GetThrowLootCount`.
void BackpackAmmo::ThrowPack(ILootThrowDirectionProvider* directions) const {
  LootFactory::Instance().ThrowAmmo(Ammo::Type::Default, ThrowOrigin(),
                                    ThrowVelocities(1, directions).front(), 1);
}

void BackpackAmmo::ThrowOutLoot(BackpackSlot&, bool, ILootThrowDirectionProvider* directions) {
  ThrowPack(directions);
}

void BackpackAmmo::ThrowOutOnDeathLoot(ILootThrowDirectionProvider& directions) {
  ThrowPack(&directions);
  ammoAmountByType.clear();
}

}  // namespace holdout
