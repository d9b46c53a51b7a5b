/*
 * Rolls the contents once on creation, keeps them as a list of prefabs, and throws copies of them
 * out in a fan when opened. Listeners learn of a change of state through SetCurrentState; Open
 * itself does not touch the state. The coin version settles with the limiter first and then opens
 * in the common way.
 */
#include "combat/loot/crates/stuff_spawner.h"

#include <utility>

#include "combat/loot/crates/coins_limiter.h"
#include "combat/loot/crates/loot_crate_trigger_opener.h"
#include "combat/loot/drops/loot_instantiate_data.h"
#include "combat/loot/drops/loot_throw_directions.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/tables/loot_chances.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "match/air_drops/location_air_drop.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"

namespace holdout {
namespace {

constexpr float kFanDegrees = 150;
constexpr float kSpawnHeight = 0.5f;

}  // namespace

void StuffSpawner::Describe(Fields<StuffSpawner>& fields) {
  Entity::Describe(fields);
  fields.Add("spawnLocalSpeed", &StuffSpawner::spawnLocalSpeed);
  fields.Add("lootChances", &StuffSpawner::lootChances).Required();
  fields.Add("idleVFXPrefab", &StuffSpawner::idleVFXPrefab);
  fields.Add("idleVFXAnchor", &StuffSpawner::idleVFXAnchor);
}

void StuffSpawner::OnCreate() {
  SetCurrentState(GetComponent<LocationAirDrop>() != nullptr ? State::InAir : State::Closed);
  spawnedObjectPrefabs = lootChances->ProbabilityLoots();
  lootCrateTriggerOpener = GetComponent<LootCrateTriggerOpener>();
  if (!idleVFXPrefab) return;
  SceneObject& idleEffect = ObjectPoolHelper::Pop(*idleVFXPrefab);
  idleEffect.SetParent(idleVFXAnchor);
  idleEffect.ResetLocalPose();
}

// The new value is stored before the event goes out, so a listener that asks for the state already
// sees it. Setting the same value again is silent: a spawner that starts Closed raises nothing,
// one that starts InAir does.
void StuffSpawner::SetCurrentState(State value) {
  if (std::exchange(currentState, value) != value) OnStateChanged(*this, value);
}

void StuffSpawner::Open() {
  const Ref<Location> location = LocationManager::CurrentLocation();
  const Vec3 origin = Flat(Position()) + kUp * kSpawnHeight;
  // Built before the loop takes the list away, as the fan is divided by the number of contents.
  SectorLootThrowDirectionProvider fan(Normalized(kUp - kForward) * spawnLocalSpeed, kFanDegrees,
                                       ContentsCount());
  // Taking the list leaves it empty, so a second call throws nothing.
  for (const Loot* prefab : std::exchange(spawnedObjectPrefabs, {})) {
    Instantiate(*prefab, origin, kNoRotation, &location->LootRoot())
        .Initialize(LootInstantiateData(fan.ConsumeDirection()));
  }
  SetEnabled(false);
}

void CoinsSpawner::Open() {
  CoinsLimiter& limiter = CoinsLimiter::Instance();
  // Discarding has to come before the count. With 5 coins rolled, either 5 are counted and thrown,
  // or 0 and 0.
  if (!limiter.IsCoinsAddAvaliable()) DiscardContents();
  limiter.AddCoins(ContentsCount());
  StuffSpawner::Open();
}

}  // namespace holdout
