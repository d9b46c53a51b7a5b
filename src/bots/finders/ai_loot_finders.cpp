/*
 * Chooses loot for a bot, sends it there and settles what happens on arrival. The general finder
 * keeps what fits or is worth making room for, heads for the nearest, and with each order allows
 * one throw-out. On arrival it takes the loot, or queues a throw-out and then a pick-up on the
 * bot's action waiter, and clears the target. Loot that was still lying there is remembered and
 * refused by later searches. The finders of one kind share a simpler path, without range limit or
 * throwing out, and differ only in their type test.
 */
#include "bots/finders/ai_loot_finders.h"

#include "bots/motion/ai_motion.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/ai_health_watcher.h"
#include "bots/waiters/waiters.h"
#include "characters/character.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/definitions/loot_definition_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

constexpr float kPickUpDistance = 0.5f;
/// With this much loot about, healing can wait.
constexpr int kHeapOfLoot = 3;
// Seconds.
constexpr float kMinThrowDelay = 0.3f;
constexpr float kMaxThrowDelay = 0.5f;
constexpr float kPickUpDelay = 0.2f;

// Null when the loot is bound to another kind of definition, so the result serves as the test and
// as the access.
template <class Definition>
const Definition* As(const Loot& loot) {
  return dynamic_cast<const Definition*>(&loot.BoundLootDefinition());
}

// Weapons, ammo and whatever else is no supply come out as `none`, which callers read as "not a
// supply".
SupplyType SupplyTypeOf(const Loot& loot) {
  if (As<LootDefinitionHealthKit>(loot)) return SupplyType::health;
  return As<LootDefinitionShield>(loot) ? SupplyType::shield : SupplyType::none;
}

// Asked by type, so that loot still on the ground can be weighed against the `WeaponPower()` of a
// weapon already carried.
int PowerOf(WeaponType type) {
  return GameManager::Instance().GetWeaponsController().GetWeaponPowerByType(type);
}

int PowerOf(const LootDefinitionWeapon& weapon) { return PowerOf(weapon.GetWeaponType()); }

// A null slot gives an empty function, which the caller must test for. The slot is held by shared
// pointer so that it outlives the delay in the queue, and whether it is empty is asked only when
// the function runs, as its content may be gone by then.
std::function<void()> ThrowingOut(BackpackSlot* slot) {
  if (!slot) return nullptr;
  return [kept = slot->shared_from_this()] {
    if (!kept->IsEmpty()) kept->GetBackpack()->ThrowOutLoot(*kept, true, nullptr);
  };
}

// Availability is asked at the moment of taking: a queued pick-up runs later than the choice, and
// the loot may have been taken meanwhile.
void TakeIfAvailable(Loot* loot, Character& character) {
  if (loot && loot->IsAvailableToBeLooted(&character)) loot->AcquireLoot(character);
}

}  // namespace

void AiLootFinder::Describe(Fields<AiLootFinder>& fields) {
  AiFinder::Describe(fields);
  fields.Add("findLootDistance", &AiLootFinder::findLootDistance);
}

// The range is inclusive: with the default of 10, loot at exactly 10 passes. Loot in a house
// counts only for a bot in that same house.
Loot* AiLootFinder::IsTarget(Loot* loot) {
  const AiHandler* handler = GetAiHandler();
  if (!loot || !handler || Distance(Position(), loot->Position()) > findLootDistance ||
      Lists(unreachableLoots, loot)) {
    return nullptr;
  }
  if (loot->InHouse() && loot->CurrentHouse() != character->CurrentHouse()) return nullptr;
  const auto* weapon = As<LootDefinitionWeapon>(*loot);
  // Stands before the test for room, so a second weapon of a type already carried is refused even
  // when it would fit.
  if (weapon && handler->GetBackpackWeapon().HasWeapon(weapon->GetWeaponType())) return nullptr;
  return loot->IsAvailableToBeLooted(character) || IsWorthMakingRoomFor(*loot) ? loot : nullptr;
}

// Callers must have made sure of the handler, which is not tested here. Ammo is neither weapon nor
// supply, so nothing is ever thrown out for it.
bool AiLootFinder::IsWorthMakingRoomFor(const Loot& loot) const {
  const AiHandler& handler = *GetAiHandler();
  if (const auto* weapon = As<LootDefinitionWeapon>(loot)) {
    const BackpackWeaponSlot* weakest = handler.GetBackpackWeapon().GetWeakestWeapon();
    // Strictly stronger: with a weakest weapon of power 3, loot of power 3 is refused and 4 is
    // accepted. With equals allowed, a bot could swap like for like.
    return weakest && weakest->GetWeapon()->WeaponPower() < PowerOf(*weapon);
  }
  const SupplyType type = SupplyTypeOf(loot);
  const auto* watcher = handler.FindTactic<AiHealthWatcher>();
  if (type == SupplyType::none || !watcher) return false;
  const bool isNeeded =
      type == SupplyType::health ? watcher->NeedToHeal() : watcher->NeedToShield();
  // A supply must be needed now and be missing from the backpack; one already carried makes
  // another not worth a slot.
  return isNeeded && !character->Info().GetBackpackSupply()->SupplyIsAvailable(type);
}

void AiLootFinder::CheckTarget() {
  std::vector<Loot*> targetLoots;
  for (Loot* loot : Candidates()) {
    if (IsTarget(loot)) targetLoots.push_back(loot);
  }
  // With nothing that qualifies, an earlier target is kept as long as it can still be looted, and
  // no new order is given.
  if (targetLoots.empty()) {
    if (Target() && !Target()->IsAvailableToBeLooted(character)) SetTarget(nullptr);
    return;
  }

  SetTarget(Nearest(targetLoots, Position()));
  // The handler cannot be null here: without one `IsTarget` refuses all loot, and the list would
  // have been empty.
  auto* watcher = GetAiHandler()->FindTactic<AiHealthWatcher>();
  if (watcher && std::ssize(targetLoots) >= kHeapOfLoot) watcher->SetMultipleTargets(true);
  if (!SetTargetAfterSearch) return;
  // Allows one throw-out for this order; `CheckLootNecessity` uses it up.
  canThrown = true;
  SendBotTo(TargetPosition());
}

void AiLootFinder::OnTargetAchieved() {
  if (Target() && Distance(character->Position(), TargetPosition()) < kPickUpDistance) {
    TakeIfAvailable(Target(), *character);
    // Or it would stand for ever over what it wants and cannot carry.
    if (!Target()->IsAcquired() && !Target()->IsLocked()) CheckLootNecessity(Target());
  }
  // Loot is taken by touch on the way. What is still there lies out of reach, or cannot be
  // carried, and would hold the bot over it for ever.
  if (Target() && !Target()->IsAcquired()) AddOnce(unreachableLoots, Target());
  SetTarget(nullptr);
  FinishErrand();
}

void AiLootFinder::OnStart() {
  // Most loot is taken by walking over it, before the bot is told that it has arrived.
  character->Info().GetBackpackWeapon()->OnWeaponPickedUp.Subscribe(
      this, [this](Weapon& weapon, BackpackWeaponSlot&) { TakeInHand(weapon.GetWeaponType()); });
}

// The weapon in hand stays only if its magazine holds a round and it is strictly stronger. Held
// power 5 with one round loaded stays against a new 4; with no rounds, or against another 5, the
// new one is selected. A weapon without a magazine case gives way too.
void AiLootFinder::TakeInHand(WeaponType type) {
  const Weapon& held = character->CurrentWeapon();
  const IMagazineCase* magazine = held.GetMagazineCase();
  if (magazine && magazine->CurrentAmmoAmount() > 0 && PowerOf(type) < held.WeaponPower()) return;
  character->Info().GetBackpackWeapon()->SelectWeaponByType(type);
}

void AiLootFinder::LootHandle(Loot* loot) {
  if (!loot) return;
  const Weapon& held = character->CurrentWeapon();
  IMagazineCase* magazine = held.GetMagazineCase();
  if (const auto* weapon = As<LootDefinitionWeapon>(*loot)) {
    TakeInHand(weapon->GetWeaponType());
  } else if (const auto* ammo = As<LootDefinitionAmmo>(*loot)) {
    // Ammo for some other weapon, or a magazine that needs no reload, changes nothing.
    if (magazine && magazine->IsNeedReload() && ammo->GetAmmoData(held.GetWeaponType())) {
      magazine->StartReload();
    }
  }
}

void AiLootFinder::CheckLootNecessity(Loot* loot) {
  AiHandler* handler = GetAiHandler();
  ActionWaiter* waiter = handler ? handler->FindTactic<ActionWaiter>() : nullptr;
  // Busy until the pick-up has run, not the queue alone: else it threw out two slots for one loot.
  if (!canThrown || !loot || !waiter || waiter->IsWaiting() || !IsWorthMakingRoomFor(*loot)) return;
  // An empty function means that there is nothing to spare; returning here leaves the permission
  // for this order unspent.
  std::function<void()> throwOut = ChooseWhatToThrowOut(*loot);
  if (!throwOut) return;

  canThrown = false;
  // Safe to ask for by reference: `IsWorthMakingRoomFor` has accepted a supply only with a health
  // watcher present.
  if (SupplyTypeOf(*loot) != SupplyType::none) handler->Tactic<AiHealthWatcher>().Reset();
  // The throw-out must be queued before the pick-up, since the loot fits only once a slot has been
  // emptied.
  waiter->AddToQueue(std::move(throwOut), Random::Range(kMinThrowDelay, kMaxThrowDelay));
  // Holds the loot itself and not the finder's target: `OnTargetAchieved` clears the target and
  // lists the loot as unreachable right after this call, and neither stops the pick-up.
  waiter->AddToQueue([wanted = Ref(loot), bot = character] { TakeIfAvailable(wanted, *bot); },
                     kPickUpDelay);
  waiter->SetTarget(character->Position());
  handler->GetCharacterMotion().Reset();
}

// Health is paid for with a shield and a shield with health. If none of the other kind is carried,
// or the loot is a weapon, the weakest weapon goes: a health kit found by a bot without shields
// costs it that weapon.
std::function<void()> AiLootFinder::ChooseWhatToThrowOut(const Loot& loot) const {
  const BackpackSupply& supplies = *character->Info().GetBackpackSupply();
  const SupplyType wanted = SupplyTypeOf(loot);
  BackpackSlot* spare = nullptr;
  if (wanted == SupplyType::health) spare = supplies.GetAnyShield();
  if (wanted == SupplyType::shield) spare = supplies.GetAnyHealth();
  return ThrowingOut(spare ? spare : character->Info().GetBackpackWeapon()->GetWeakestWeapon());
}

// Asks for room as things stand: loot that does not fit is refused, however much better it is.
Loot* AiLootKindFinder::IsTarget(Loot* loot) {
  const bool qualifies =
      loot && !loot->InHouse() && IsOfKind(*loot) && loot->IsAvailableToBeLooted(character);
  return qualifies ? loot : nullptr;
}

// What could not be taken is not remembered, so a later search may choose it again.
void AiLootKindFinder::OnTargetAchieved() {
  TakeIfAvailable(Target(), *character);
  SetTarget(nullptr);
  FinishErrand();
}

bool AiAmmoLootFinder::IsOfKind(const Loot& loot) const { return As<LootDefinitionAmmo>(loot); }

bool AiWeaponLootFinder::IsOfKind(const Loot& loot) const { return As<LootDefinitionWeapon>(loot); }

bool AiRareLootFinder::IsOfKind(const Loot& loot) const {
  const auto* weapon = As<LootDefinitionWeapon>(loot);
  return weapon && weapon->GetWeaponType() == WeaponType::Bazooka;
}

}  // namespace holdout
