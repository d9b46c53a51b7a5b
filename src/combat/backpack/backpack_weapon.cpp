/*
 * Carries a character's weapons from pick-up to throw-out. PickUpWeapon finds a group, then fills
 * a new slot, merges by recipe or raises the rarity, and marks the group for the next pick-up.
 * When a weapon is taken or merged, rounds that its magazine cannot hold go to the ammunition
 * backpack. When a weapon is replaced or removed, the slot lets go of it before it is destroyed,
 * because the slot must still unsubscribe from its magazine.
 */
#include "combat/backpack/backpack_weapon.h"

#include <algorithm>
#include <stdexcept>

#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/feats/achievements_controller.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_element.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/enum_info.h"
#include "engine/system/random.h"
#include "gui/hud/backpack_slot_hud.h"
#include "match/game_manager.h"

namespace holdout {
namespace {

constexpr int kMinInjectedAmmo = 10;
constexpr int kMaxInjectedAmmo = 99;

const WeaponsController& Catalogue() { return GameManager::Instance().GetWeaponsController(); }

int LoadedRounds(const Weapon& weapon) {
  const IMagazineCase* magazine = weapon.GetMagazineCase();
  return magazine != nullptr ? magazine->CurrentAmmoAmount() : 0;
}

/// Returns the rounds that did not fit.
int Load(const Weapon& weapon, int rounds) {
  // Without a magazine the result is 0, so nothing is passed on to the reserve.
  IMagazineCase* magazine = weapon.GetMagazineCase();
  return magazine != nullptr ? magazine->Initialize(rounds) : 0;
}

bool IsThrowable(const Weapon& weapon) {
  const IMagazineCase* magazine = weapon.GetMagazineCase();
  return magazine != nullptr && magazine->IsAmmoAsWeapon();
}

/// Grenades and the like, which merge into more of themselves.
bool IsStacked(const Weapon& weapon) {
  return IsThrowable(weapon) &&
         Catalogue().GetMergeRecipeByResultWeapon(weapon.GetWeaponType()) != nullptr;
}

// Both conditions count: a weapon of the highest rarity can still take another of its kind if the
// two have a merge recipe.
bool IsAsGoodAsItGets(const Weapon& weapon) {
  const WeaponType type = weapon.GetWeaponType();
  return Catalogue().GettMergeRecipe(type, type) == nullptr &&
         Catalogue().IsWeaponRarityIsMAX(weapon);
}

void DestroyWeapon(Weapon& weapon) {
  // Those of a weapon in hand hang under the holder's bones.
  for (const WeaponElement* element : weapon.Elements()) {
    element->Object().SetParent(&weapon.Object());
  }
  Destroy(weapon.Object());
}

}  // namespace

void BackpackWeapon::Initialize(Character& owner, const BackpackSlotGroups& groups) {
  BackpackBase::Initialize(owner, groups);
  weaponsSlots.clear();
  isShouldDelayBeforeTake = false;
}

BackpackAmmo& BackpackWeapon::AmmoBackpack() const {
  return *Ref(character->Info().GetBackpackAmmo());
}

BackpackWeaponSlot* BackpackWeapon::FindSlot(WeaponType weaponType) const {
  // Empty slots are passed over, since a slot can lose its weapon before it leaves the list.
  for (const auto& slot : weaponsSlots) {
    if (!slot->IsEmpty() && slot->GetWeapon()->GetWeaponType() == weaponType) return slot.get();
  }
  return nullptr;
}

// Expects each listed slot to hold a weapon. Between equals the older slot wins, as min_element
// returns the first smallest.
BackpackWeaponSlot* BackpackWeapon::GetWeakestWeapon() const {
  const auto power = [](const auto& slot) { return slot->GetWeapon()->WeaponPower(); };
  const auto weakest = std::ranges::min_element(weaponsSlots, {}, power);
  return weakest != weaponsSlots.end() ? weakest->get() : nullptr;
}

// Picking up

BackpackSlots* BackpackWeapon::GetAvailableSlots(const LootType& lootType) const {
  for (const auto& group : Slots()) {
    // Room alone is not enough: a group marked full for this kind holds a weapon that another
    // pick-up could not improve.
    if (group->HasRoomFor(lootType) && !group->IsFull(lootType)) return group.get();
  }
  return nullptr;
}

bool BackpackWeapon::IsPickUpLootAvailable(const LootType& lootType) const {
  return GetAvailableSlots(lootType) != nullptr;
}

void BackpackWeapon::PickUpLoot(Loot& loot) {
  const auto& definition = dynamic_cast<LootDefinitionWeapon&>(loot.BoundLootDefinition());
  PickUpWeapon(definition.GetLootType(), definition.ActualData());
  Destroy(loot.Object());
}

void BackpackWeapon::InjectWeapon(WeaponType weaponType, bool randomAmmo) {
  const LootType lootType = LootType::Of(weaponType);
  if (!IsPickUpLootAvailable(lootType)) return;
  // The upper bound is left out of the draw, so the + 1 lets 99 itself come up.
  const int rounds = randomAmmo ? Random::Range(kMinInjectedAmmo, kMaxInjectedAmmo + 1) : 0;
  PickUpWeapon(lootType, {.ammoAmount = rounds});
}

void BackpackWeapon::PickUpWeapon(const LootType& lootType, const Data& data) {
  BackpackSlots* group = GetAvailableSlots(lootType);
  if (group == nullptr) throw std::logic_error("No room for " + EnumName(lootType.weaponType));

  // The group finds the slot by the kind picked up, not by the weapon now in it. After two of a
  // kind have merged, a third therefore still finds the merged weapon, and raises its rarity if
  // the recipes offer no further merge.
  auto* slot = dynamic_cast<BackpackWeaponSlot*>(group->NotFullSlot(lootType));
  if (slot == nullptr) {
    slot = &TakeWeapon(lootType, *group, data);
  } else if (const auto* recipe = Catalogue().GettMergeRecipe(slot->GetWeapon()->GetWeaponType(),
                                                              lootType.weaponType)) {
    MergeWeapon(*slot, recipe->resultWeapon, data);
  } else {
    UpgradeWeapon(*slot, data.weaponRarity);
  }

  // A dual weapon stays marked under its single kind, which is what is lying about.
  if (IsAsGoodAsItGets(*slot->GetWeapon())) {
    group->MarkFull(lootType);
  } else {
    group->MarkNotFull(*slot);
  }
  slot->RefreshTextLabel();
  character->SetTimerVisibility(false);
  OnWeaponPickedUp(*slot->GetWeapon(), *slot);
}

Weapon& BackpackWeapon::GetWeapon(WeaponType weaponType, const Data& data, WeaponRarity oldRarity) {
  Weapon* weapon = Catalogue().CreateHandHeldWeaponByType(weaponType, Object());
  if (weapon == nullptr) throw std::out_of_range("The catalogue has no " + EnumName(weaponType));
  weapon->Object().SetLocalScale(kOne);
  weapon->Object().SetActive(false);
  // Lets a weapon that was locked when it arrived be selected once it unlocks.
  weapon->OnLockedStatusChanged.Subscribe(this, &BackpackWeapon::OnWeaponLockChanged);
  if (data.rarityPoints > 0) weapon->SetRatiryPoints(data.rarityPoints);
  // Keeps the higher rarity, so a merge never yields less than the weapon already carried.
  weapon->SetCurrentRarity(std::max(data.weaponRarity, oldRarity));
  weapon->TakeWeapon(*character, {}, false);
  return *weapon;
}

BackpackWeaponSlot& BackpackWeapon::TakeWeapon(const LootType& lootType, BackpackSlots& group,
                                               const Data& data) {
  const WeaponType type = lootType.weaponType;
  Weapon& weapon = GetWeapon(type, data, WeaponRarity::White);
  const int overflow = Load(weapon, data.ammoAmount);

  const auto slot = group.TakeSlot<BackpackWeaponSlot>(*this, lootType);
  slot->SetWeapon(&weapon);
  slot->SetWeaponData(data);
  weaponsSlots.push_back(slot);
  // The size is 1 only if the list was empty before this weapon. The slot has its weapon by now,
  // which selecting hands to the character. Other players' characters get no automatic selection
  // here.
  if (weaponsSlots.size() == 1 && character->IsLocalPlayer()) SelectWeaponSlot(*slot);

  BackpackAmmo& reserve = AmmoBackpack();
  reserve.PickUpWeapon(type, overflow + reserve.GetTotalAmmoAmount(type));
  return *slot;
}

void BackpackWeapon::MergeWeapon(BackpackWeaponSlot& slot, WeaponType resultType,
                                 const Data& data) {
  Weapon& source = *slot.GetWeapon();
  const WeaponType sourceType = source.GetWeaponType();
  Weapon& merged = GetWeapon(resultType, data, source.CurrentRarity());
  // The new magazine receives the rounds of both weapons. With 12 picked up and 8 loaded, it is
  // offered 20, and if it holds 15, the other 5 go to the reserve below.
  const int overflow = Load(merged, data.ammoAmount + LoadedRounds(source));

  // The slot's counter is tied to the old kind, so it is dropped and made anew on next use.
  slot.ResetAmmo();
  slot.SetWeapon(&merged);
  if (slot.IsSelected()) character->SetCurrentWeapon(&merged);
  // Only now do the slot and, if this weapon was selected, the character point to the merged one.
  DestroyWeapon(source);
  AmmoBackpack().MergeWeaponsAmmo(sourceType, resultType, overflow);
  if (AchievementsController* feats = AchievementsController::InstanceIfExist()) {
    feats->CheckDoubleWeaponAchievment(character, sourceType);
  }
}

void BackpackWeapon::UpgradeWeapon(BackpackWeaponSlot& slot, WeaponRarity pickedUpRarity) {
  Weapon& weapon = *slot.GetWeapon();
  Catalogue().UpgradeWeaponRarity(weapon, pickedUpRarity);
  slot.SetRarityIconImage(Catalogue().GetBackpackWeaponRaritySprite(weapon.CurrentRarity()));
  if (slot.IsSelected()) character->SetCurrentWeapon(&weapon);

  const BackpackSlotHUD* view = slot.GetBackpackSlotHUD();
  const VFX* burst = Catalogue().GetBackpackWeaponRarityVFX(weapon.CurrentRarity());
  if (view != nullptr && burst != nullptr) Instantiate(*burst, &view->Object()).Show(true);
}

// Selecting

void BackpackWeapon::SelectWeaponSlot(BackpackWeaponSlot& slot) {
  // Selecting the current slot again does nothing, so listeners get no second event.
  if (slot.IsLocked() || &slot == SelectedSlot()) return;
  isShouldDelayBeforeTake = false;
  if (weaponSelectedSlot) weaponSelectedSlot->SetIsSelected(false);
  // Shared ownership keeps the slot valid after it leaves the list, so SelectedSlot can still
  // return an emptied one.
  weaponSelectedSlot = std::static_pointer_cast<BackpackWeaponSlot>(slot.shared_from_this());
  slot.SetIsSelected(true);

  character->SetTimerVisibility(false);
  OnActiveSlotChanged(*this, &slot);
  character->SetCurrentWeapon(slot.GetWeapon());
}

void BackpackWeapon::SelectWeaponByType(WeaponType weaponType) {
  if (BackpackWeaponSlot* slot = FindSlot(weaponType)) SelectWeaponSlot(*slot);
}

void BackpackWeapon::SelectAnotherAvailableWeapon() {
  const auto other = std::ranges::find_if(weaponsSlots, [](const auto& slot) {
    return !slot->IsSelected() && !slot->IsLocked() && slot->GetWeapon()->IsCanBeUsed();
  });
  if (other != weaponsSlots.end()) SelectWeaponSlot(**other);
}

void BackpackWeapon::OnWeaponLockChanged(Weapon& weapon) {
  // Acts only while no slot has ever been selected, for instance when the first weapon was locked
  // on arrival. A later unlock does not take the current weapon out of the player's hand.
  if (!weaponSelectedSlot && !weapon.IsLocked()) SelectAnotherAvailableWeapon();
}

// Throwing out

std::vector<BackpackWeapon::ThrownWeapon> BackpackWeapon::SplitForThrow(
    const BackpackWeaponSlot& slot) const {
  const Weapon& weapon = *slot.GetWeapon();
  const WeaponType type = weapon.GetWeaponType();
  const auto* recipe = Catalogue().GetMergeRecipeByResultWeapon(type);
  if (!IsThrowable(weapon)) {
    const int rounds = slot.WeaponData().ammoAmount;
    if (recipe == nullptr) return {{type, rounds}};
    // A merged gun comes apart into the two weapons of its recipe.
    return {{recipe->firstWeapon, rounds}, {recipe->secondWeapon, rounds}};
  }

  // At least 1, or a stack size of 0 would keep the loop below from ever ending.
  const int stackSize = std::max(LootFactory::Instance().GetLootStackSize(slot.GetLootType()), 1);
  const int total = slot.Reserve() + LoadedRounds(weapon);
  if (recipe == nullptr) return {{type, std::min(total, stackSize)}};
  std::vector<ThrownWeapon> stacks;
  // With 7 left and stacks of 3, this gives 3, 3 and 1. With none left it gives no pick-ups at
  // all.
  for (int left = total; left > 0; left -= stackSize) {
    stacks.push_back({type, std::min(left, stackSize)});
  }
  return stacks;
}

void BackpackWeapon::ThrowOutLoot(BackpackSlot& slot, bool removeSlot,
                                  ILootThrowDirectionProvider* directions) {
  auto& weaponSlot = dynamic_cast<BackpackWeaponSlot&>(slot);
  if (weaponSlot.IsEmpty()) return;
  const Weapon& weapon = *weaponSlot.GetWeapon();

  // Worked out before the removal, which takes away the weapon that the split reads.
  const std::vector<ThrownWeapon> items = SplitForThrow(weaponSlot);
  const std::vector<Vec3> velocities = ThrowVelocities(std::ssize(items), directions);
  for (std::size_t i = 0; i < items.size(); ++i) {
    LootFactory::Instance().ThrowWeapon(items[i].weaponType, ThrowOrigin(), velocities[i],
                                        weapon.CurrentRarity(), weapon.RatiryPoints(),
                                        items[i].ammoAmount);
  }
  RemoveWeapon(weaponSlot, removeSlot);
  if (IsStacked(weapon)) AmmoBackpack().ThrowOutLoot(weapon.GetWeaponType());
}

void BackpackWeapon::RemoveWeapon(BackpackWeaponSlot& slot, bool removeSlot) {
  Weapon& weapon = *slot.GetWeapon();
  // Read before the slot changes, as it decides whether a replacement is needed.
  const bool wasSelected = &slot == SelectedSlot();
  slot.SetIsSelected(false);
  GroupOf(slot).FreeSlot(slot);
  slot.SetWeapon(nullptr);

  if (removeSlot) {
    // The slot must leave the list before another is sought: it is now unselected and has no
    // weapon, and the search would read through that null.
    std::erase_if(weaponsSlots, [&](const auto& other) { return other.get() == &slot; });
    if (wasSelected) SelectAnotherAvailableWeapon();
  }
  // If a replacement was selected above, the character already holds it and this does nothing.
  // Otherwise the hand is emptied before the weapon goes.
  if (character->HeldWeapon() == &weapon) character->SetCurrentWeapon(nullptr);
  DestroyWeapon(weapon);
}

int BackpackWeapon::GetThrowLootCount() const {
  int count = 0;
  // Uses the same split as ThrowOutLoot, so the count matches what is thrown: a merged gun and 7
  // grenades in stacks of 3 make 2 + 3 = 5, if the grenades have a merge recipe.
  for (const auto& slot : weaponsSlots) count += std::ssize(SplitForThrow(*slot));
  return count;
}

void BackpackWeapon::ThrowOutOnDeathLoot(ILootThrowDirectionProvider& directions) {
  // The list is emptied first, so the loop runs over a copy that nothing alters and that keeps the
  // slots alive. Passing false also stops a dying character from drawing the next weapon.
  for (const auto& slot : std::exchange(weaponsSlots, {})) ThrowOutLoot(*slot, false, &directions);
}

}  // namespace holdout
