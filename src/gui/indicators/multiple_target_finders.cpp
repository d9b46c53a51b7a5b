/*
 * Supplies the tests that CheckTarget runs on each collider's object. Each one climbs to the
 * component that owns the collider and returns null to leave it out.
 */
#include "gui/indicators/multiple_target_finders.h"

#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/crates/loot_crate_explosion_opener.h"
#include "combat/traps/detonator.h"
#include "core/behaviour/collider_link.h"

namespace holdout {

Character* MultiplePlayerFinder::IsTarget(const SceneObject& candidate) const {
  const Character* searcher = GetComponentInParent<Character>();
  Character* found = candidate.GetComponentInParent<Character>();
  if (found == nullptr || found == searcher || found->IsDead()) return nullptr;

  // Someone outdoors is found from anywhere, even from inside a house. For someone indoors the
  // searcher's own house is read, so the finder must then sit below a Character.
  const House* house = found->CurrentHouse();
  return house == nullptr || house == searcher->CurrentHouse() ? found : nullptr;
}

LootCrate* MultipleChestFinder::IsTarget(const SceneObject& candidate) const {
  LootCrate* crate = candidate.GetComponentInParent<LootCrate>();
  if (crate == nullptr || crate->IsOpened()) return nullptr;

  const auto* opener = crate->GetComponent<LootCrateExplosionOpener>();
  // An opener whose maxDamage is 0 does no harm, so its crate still counts.
  return opener != nullptr && opener->ExplosionSettings().maxDamage > 0 ? nullptr : crate;
}

Detonator* MultipleGrenadeFinder::IsTarget(const SceneObject& candidate) const {
  const ColliderLink* link = candidate.GetComponentInParent<ColliderLink>();
  return link != nullptr ? link->GetEventHandler<Detonator>() : nullptr;
}

}  // namespace holdout
