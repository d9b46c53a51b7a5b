/*
 * Links a crate's opening to a blast, in both directions. Explode merely opens the crate; the
 * blast follows from the change of state, so a crate opened in any other way blows up too.
 */
#include "combat/loot/crates/loot_crate_explosion_opener.h"

#include <stdexcept>

#include "combat/damage/damage_component.h"
#include "engine/content/fields.h"

namespace holdout {

void LootCrateExplosionOpener::Describe(Fields<LootCrateExplosionOpener>& fields) {
  fields.Add("explosionSettings", &LootCrateExplosionOpener::explosionSettings);
}

void LootCrateExplosionOpener::OnCreate() {
  boundCrate = GetComponent<StuffSpawner>();
  damageComponent = GetComponent<DamageComponent>();
}

void LootCrateExplosionOpener::OnEnable() {
  boundCrate->OnStateChanged.Subscribe(this, &LootCrateExplosionOpener::BoundCrate_OnStateChanged);
}

void LootCrateExplosionOpener::OnDisable() {
  // The subscription is dropped on disable, so enabling a reused object again does not leave two.
  // The crate itself may be gone by then.
  if (boundCrate) boundCrate->OnStateChanged.UnsubscribeAll(this);
}

void LootCrateExplosionOpener::Explode(BaseBehaviour*, float) { boundCrate->Open(); }

void LootCrateExplosionOpener::SetOwner(BaseBehaviour*) { throw std::logic_error("Unimplemented"); }

void LootCrateExplosionOpener::BoundCrate_OnStateChanged(StuffSpawner&, StuffSpawner::State state) {
  if (state != StuffSpawner::State::Opened || !damageComponent) return;
  // Must come before Activate, which does nothing without settings.
  damageComponent->SetDamageSettings(explosionSettings);
  // With a null source there is no character to spare.
  damageComponent->Activate(nullptr, false, false);
}

}  // namespace holdout
