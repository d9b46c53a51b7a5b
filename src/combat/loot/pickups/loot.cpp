/*
 * Runs a pick-up from its appearance to its taking. A throw locks it until the flight component
 * reports sleep; shortly after being enabled it also looks for the house it lies in. Looting is
 * refused while it is locked or already acquired. Lock and roof both feed `UpdateSilhouetteState`,
 * which must run after either changes.
 */
#include "combat/loot/pickups/loot.h"

#include <stdexcept>

#include "characters/character.h"
#include "combat/loot/definitions/loot_definition.h"
#include "combat/loot/drops/loot_instantiate_data.h"
#include "combat/loot/placement/house_probe.h"
#include "combat/projectiles/fly_component.h"
#include "core/rendering/silhouette_renderer.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"

namespace holdout {
namespace {

constexpr float kHouseProbeRadius = 0.5f;

}  // namespace

void Loot::Describe(Fields<Loot>& fields) {
  Entity::Describe(fields);
  fields.Add("mainRoot", &Loot::mainRoot).Required();
}

LootDefinition& Loot::BoundLootDefinition() const {
  // Looked up on demand and not in `OnCreate`, so that it also serves a template on which
  // `OnCreate` has not run.
  if (!boundLootDefinition) boundLootDefinition = GetComponent<LootDefinition>();
  return *boundLootDefinition;
}

void Loot::OnCreate() {
  silhouette = GetComponent<SilhouetteRenderer>();
  if (!silhouette) throw std::out_of_range("Illegal silhouette renderer reference");
}

void Loot::OnEnable() {
  Entity::OnEnable();
  StartRoutine(LateInitialize());
}

void Loot::OnDisable() {
  Entity::OnDisable();
  // The exchange empties the field before the house is called, so a second disabling does not
  // remove the loot twice.
  if (house) std::exchange(house, nullptr)->RemoveLoot(*this);
  if (currentHider) std::exchange(currentHider, nullptr)->RemoveHandler(*this);
}

void Loot::OnUpdate() {
  if (flyComponent && !flyComponent->IsSleep()) {
    flyComponent->UpdateFly(Object(), CustomDeltaTime());
  }
}

Routine Loot::LateInitialize() {
  co_await Seconds(kHouseProbeDelay);
  for (const auto [found, hider] : HousesAround(Position(), kHouseProbeRadius)) {
    house = found;
    house->AddLoot(*this);
    // Loot that lay inside from the start never entered the roof's trigger, so the roof would
    // never hear of it and its outline would show through.
    if (hider != nullptr && !currentHider) hider->AddHandler(*this);
  }
}

void Loot::Initialize(const LootInstantiateData& data) {
  if (const std::optional<Vec3> direction = data.FlyDirection()) Fly(*direction);
}

void Loot::Fly(Vec3 startSpeed) {
  // Locked before the flight starts: a flight that ends at once unlocks it from within `StartFly`,
  // and locking afterwards would leave it out of reach for good.
  SetLootLockState(true);
  flyComponent = GetComponent<FlyComponent>();
  // First, because the flight can be over before `StartFly` returns.
  flyComponent->OnSleepStateChanged.Subscribe(this, &Loot::FlyComponent_OnSleepStateChanged);
  flyComponent->StartFly(startSpeed, LayerManager::CharacterMask() | LayerManager::LootMask());
}

void Loot::FlyComponent_OnSleepStateChanged(FlyComponent& sender, bool isSleep) {
  // Each throw subscribes anew, so the subscription is dropped at the first report.
  sender.OnSleepStateChanged.UnsubscribeAll(this);
  if (isSleep) SetLootLockState(false);
}

void Loot::SetLootLockState(bool locked) {
  isLocked = locked;
  UpdateSilhouetteState();
}

void Loot::OnLootTriggerWithCharacter(Character& character, bool isTriggerEnter) {
  triggerredMineCharacter = isTriggerEnter ? &character : nullptr;
}

bool Loot::IsAvailableToBeLooted(Character* sender) {
  if (sender == nullptr || sender->IsDead() || isLocked || isAcquired) return false;
  return sender->IsPickUpLootAvailable(*this);
}

void Loot::AcquireLoot(Character& target) {
  // Set before the character is called, so that `IsAvailableToBeLooted` already refuses everyone
  // else during the pick-up.
  isAcquired = true;
  mainRoot->SetActive(false);
  target.PickUpLoot(*this);
}

void Loot::OnHiderVisibilityUpdated(LocationTriggerHider& sender, ILocationTriggerHiderHandler*,
                                    ILocationTriggerHiderHandler* handlerToRemove) {
  // The only place where a hider is taken on. Any report that does not remove this loot makes its
  // sender the current one.
  currentHider = handlerToRemove == this ? nullptr : &sender;
  UpdateSilhouetteState();
}

void Loot::UpdateSilhouetteState() {
  // A roof hides the outline only while nothing disables its visibility effect: with a count of 0
  // the outline is off, with 1 it shows, unless the loot is locked.
  const bool isUnderRoof = currentHider && currentHider->VisibilityDisablersCount() <= 0;
  silhouette->SetEnabled(!isUnderRoof && !isLocked);
  silhouette->UpdatePosition();
}

void DailyLoot::OnLootTriggerWithCharacter(Character& character, bool isTriggerEnter) {
  // For other characters nothing is recorded, neither entering nor leaving.
  if (character.IsLocalPlayer()) Loot::OnLootTriggerWithCharacter(character, isTriggerEnter);
}

}  // namespace holdout
