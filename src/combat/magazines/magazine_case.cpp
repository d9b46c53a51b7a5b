/*
 * Runs a magazine that attacks empty and the holder's reserve refills. Updates advance a running
 * reload and count the pause since the last shot, which in time starts a reload by itself. A timed
 * reload listens for interruptions and shows its progress on the holder; rounds move only once it
 * has ended, or at once if no reload time is set.
 */
#include "combat/magazines/magazine_case.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/input/cancel_cast_event_controller.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "core/debug/custom_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "match/game_manager.h"

namespace holdout {
namespace {

/// Visits what breaks off the player's reload. Nothing breaks off a bot's.
template <class Visitor>
void ForEachInterruption(const Character& holder, Visitor visit) {
  CancelCastEventController* interruptions = holder.GetCancelCastEventController();
  if (interruptions == nullptr) return;
  visit(interruptions->OnWeaponSlotChanged);
  visit(interruptions->OnSupplyWillBeConsumed);
  visit(interruptions->OnBoxActivating);
  visit(interruptions->OnCharacterDeath);
}

}  // namespace

void MagazineCase::Describe(Fields<MagazineCase>& fields) {
  fields.Add("reloadTime", &MagazineCase::reloadTime);
  fields.Add("timeToEvokeReloading", &MagazineCase::timeToEvokeReloading);
  fields.Add("ammoAmount", &MagazineCase::ammoAmount);
  fields.Add("unlockAmmoAmount", &MagazineCase::unlockAmmoAmount);
}

void MagazineCase::OnCreate() {
  boundWeapon = GetComponent<Weapon>();
  const WeaponInfo* info =
      GameManager::Instance().GetWeaponsController().GetWeaponInfo(boundWeapon->GetWeaponType());
  // Looked up once, at creation. A weapon type without an entry counts as an ordinary weapon.
  isAmmoAsWeapon = info != nullptr && info->isAmmoAsWeapon;
}

void MagazineCase::OnUpdate() {
  if (isReloading) AdvanceReload();

  SetTimeSinceLastShoot(TimeSinceLastShoot() + CustomDeltaTime());
  if (TimeSinceLastShoot() > timeToEvokeReloading && !IsReloadDisabled()) {
    StartReload();
    // The count restarts even if no reload could begin, so with an empty reserve the next attempt
    // comes a whole pause later.
    SetTimeSinceLastShoot(0);
  }
}

int MagazineCase::Reserve() const {
  const BackpackAmmo* backpack = boundWeapon->GetBackpackAmmo();
  return backpack != nullptr ? backpack->GetTotalAmmoAmount(boundWeapon->GetWeaponType()) : 0;
}

void MagazineCase::SetCurrentAmmoAmount(int value) {
  if (currentAmmoAmount == value) return;
  currentAmmoAmount = value;
  OnAmmoAmountChanged(*this, value);
}

void MagazineCase::DecreaseAmmoByValue(int value) {
  SetCurrentAmmoAmount(currentAmmoAmount - value);
  ShowFill();
}

int MagazineCase::Initialize(int amount) {
  const int total = currentAmmoAmount + amount;
  // With room for 30, none loaded and 50 given, 30 go in and 20 are returned.
  SetCurrentAmmoAmount(std::min(total, ammoAmount));
  return std::max(total - ammoAmount, 0);
}

void MagazineCase::UpdateWeaponLockStatus() {
  // A reserve equal to the threshold is enough to unlock, and loaded rounds do not count towards
  // it.
  boundWeapon->SetIsLocked(Reserve() < unlockAmmoAmount);
}

void MagazineCase::StartReload() {
  if (IsFullMagazine()) return;
  // The gap or the reserve, whichever is smaller: 12 loaded of 30 with 10 in reserve plans 10
  // rounds. A call during a reload refreshes this plan without restarting the timer.
  reloadAmount = std::min(ammoAmount - currentAmmoAmount, Reserve());
  if (reloadAmount < 1 || isReloading) return;
  if (reloadTime > 0) {
    BeginTimedReload();
  } else {
    LoadFromReserve();
  }
}

void MagazineCase::CancelReload() {
  reloadAmount = 0;
  if (isReloading) EndReload();
}

void MagazineCase::BeginTimedReload() {
  isReloading = true;
  currentReloadTime = 0;

  Character& holder = *boundWeapon->GetCharacter();
  // Subscribing under `this` is what lets EndReload remove these handlers again with
  // UnsubscribeAll.
  ForEachInterruption(
      holder, [this](auto& event) { event.Subscribe(this, [this](auto&&) { CancelReload(); }); });
  holder.CurrentAnimator().SetBool(AnimationParameters::RELOADING, true);
  holder.CurrentAnimator().SetTrigger(AnimationParameters::RELOAD);
  if (holder.IsLocalPlayer()) CustomDebug::Log("Start Reloading Animation");
}

void MagazineCase::AdvanceReload() {
  currentReloadTime += CustomDeltaTime();
  if (currentReloadTime > reloadTime) {
    // EndReload leaves reloadAmount alone, so the plan survives for the load that follows.
    // CancelReload here would clear it and load nothing.
    EndReload();
    LoadFromReserve();
    return;
  }
  Character& holder = *boundWeapon->GetCharacter();
  holder.SetTimerProgress(currentReloadTime / reloadTime);
  holder.SetTimerVisibility(true);
}

void MagazineCase::EndReload() {
  // Cleared before the holder is looked up, so a weapon that has lost its holder still stops
  // reloading.
  isReloading = false;

  Character* holder = boundWeapon->GetCharacter();
  if (holder == nullptr) return;
  ForEachInterruption(*holder, [this](auto& event) { event.UnsubscribeAll(this); });
  holder->CurrentAnimator().SetBool(AnimationParameters::RELOADING, false);
  holder->SetTimerVisibility(false);
  if (holder->IsLocalPlayer()) CustomDebug::Log("Stop Reloading Animation");
}

void MagazineCase::LoadFromReserve() {
  // The reserve is read again because it may have shrunk while the timer ran. The exchange clears
  // the plan so that it cannot be used twice.
  const int rounds = std::min(std::exchange(reloadAmount, 0), Reserve());
  boundWeapon->GetBackpackAmmo()->ConsumeAmmo(boundWeapon->GetWeaponType(), rounds);
  SetCurrentAmmoAmount(currentAmmoAmount + rounds);
  ShowFill();
}

void MagazineCase::ShowFill() {
  // The last grenade has already made way for another weapon, whose bar this now is.
  Character* holder = boundWeapon->GetCharacter();
  if (holder == nullptr || holder->HeldWeapon() != boundWeapon) return;
  holder->ReloadMagazine(static_cast<float>(currentAmmoAmount) / ammoAmount);
}

}  // namespace holdout
