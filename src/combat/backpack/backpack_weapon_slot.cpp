/*
 * Ties one weapon to its slot on screen. SetWeapon moves the subscriptions from the old weapon to
 * the new, after which changes in the magazine or the reserve refresh the label. Presses reload
 * the weapon or go on to the weapon backpack, and a thrown weapon with nothing left gives up its
 * slot.
 */
#include "combat/backpack/backpack_weapon_slot.h"

#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "match/game_manager.h"
#include "platform/analytics/analytics_manager.h"

namespace holdout {
namespace {

constexpr const char* kThrowOutEvent = "throw_out_loot";

IMagazineCase* MagazineOf(const Weapon* weapon) {
  return weapon != nullptr ? weapon->GetMagazineCase() : nullptr;
}

}  // namespace

BackpackWeaponSlot::BackpackWeaponSlot(const BackpackSlot& other, BackpackWeapon& owner)
    : BackpackSlot(other, owner), backpackWeapon(owner) {}

void BackpackWeaponSlot::SetWeapon(Weapon* value) {
  // Setting the same weapon again changes nothing, not even the icons.
  if (weapon == value) return;
  BackpackAmmo& reserve = backpackWeapon->AmmoBackpack();
  reserve.OnAmmoAmountChanged.UnsubscribeAll(this);
  // The old weapon must still exist here, so callers destroy it only after this call.
  if (IMagazineCase* old = MagazineOf(weapon)) old->OnAmmoAmountChanged.UnsubscribeAll(this);

  weapon = value;
  if (IMagazineCase* magazine = MagazineOf(weapon)) {
    magazine->OnAmmoAmountChanged.Subscribe(this, &BackpackWeaponSlot::OnMagazineChanged);
    reserve.OnAmmoAmountChanged.Subscribe(this, &BackpackWeaponSlot::OnReserveChanged);
  }

  const WeaponsController& catalogue = GameManager::Instance().GetWeaponsController();
  SetIconImage(weapon ? catalogue.GetBackpackWeaponSprite(weapon->GetWeaponType()) : nullptr);
  SetRarityIconImage(weapon ? catalogue.GetBackpackWeaponRaritySprite(weapon->CurrentRarity())
                            : nullptr);
  ShowEmptiness();
  RefreshTextLabel();
}

Ammo& BackpackWeaponSlot::GetAmmo() {
  // The first call needs a weapon in the slot, since the counter takes its kind and starts at 0.
  if (!ammo) ammo.emplace(weapon->GetWeaponType(), Ammo::Type::Default, 0);
  return *ammo;
}

int BackpackWeaponSlot::Reserve() const {
  return backpackWeapon->AmmoBackpack().GetTotalAmmoAmount(weapon->GetWeaponType());
}

void BackpackWeaponSlot::RefreshTextLabel() {
  // A count on a bat would only mislead.
  const bool usesAmmo = weapon && weapon->AmmoType() != Ammo::Type::None;
  if (!usesAmmo) return SetText("");
  // A gun's magazine has a bar of its own, but the grenade in hand is one of those left.
  const IMagazineCase* magazine = MagazineOf(weapon);
  const bool isThrown = magazine != nullptr && magazine->IsAmmoAsWeapon();
  // With 4 grenades in reserve and 1 in hand the label reads 5. A gun with 30 loaded and 90 in
  // reserve reads 90.
  SetText(std::to_string(Reserve() + (isThrown ? magazine->CurrentAmmoAmount() : 0)));
}

bool BackpackWeaponSlot::IsLocked() const { return weapon && weapon->IsLocked(); }

void BackpackWeaponSlot::OnSlotPressed(BackpackSlotHUD&, bool shownSelected) {
  if (IsEmpty()) return;
  IMagazineCase* magazine = MagazineOf(weapon);
  if (shownSelected && magazine != nullptr) {
    magazine->StartReload();
  } else {
    // Also reached by a selected weapon without a magazine, for which SelectWeaponSlot returns at
    // once.
    backpackWeapon->SelectWeaponSlot(*this);
  }
}

void BackpackWeaponSlot::OnSlotLongPressed(BackpackSlotHUD&) {
  if (IsEmpty() || IsSpecial()) return;
  AnalyticsManager::LogEvent(kThrowOutEvent, {}, AnalyticsManager::kGameBackends);
  backpackWeapon->ThrowOutLoot(*this, true, nullptr);
}

void BackpackWeaponSlot::OnMagazineChanged(IMagazineCase& magazine, int amount) {
  // The last throw leaves both magazine and reserve at 0, and only then does the slot go. A gun
  // that runs dry keeps its slot.
  if (amount == 0 && magazine.IsAmmoAsWeapon() && Reserve() == 0) {
    backpackWeapon->RemoveWeapon(*this, true);
  } else {
    RefreshTextLabel();
  }
}

void BackpackWeaponSlot::OnReserveChanged(BackpackAmmo&, WeaponType weaponType, int) {
  if (IsEmpty() || weaponType != weapon->GetWeaponType()) return;
  RefreshTextLabel();
  // The magazine is never null here, because SetWeapon subscribes to the reserve only for a weapon
  // that has one. New rounds may end the lock, so its status is worked out again.
  if (weapon->IsLocked()) weapon->GetMagazineCase()->UpdateWeaponLockStatus();
}

}  // namespace holdout
