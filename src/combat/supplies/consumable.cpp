/*
 * Shows the mesh of the drink in use, after hiding all of them so that the previous one does not
 * remain.
 */
#include "combat/supplies/consumable.h"

#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

// The values index consumeMesh, so a new drink must take the same place in both.
enum Drink { kEnergyTin, kSmallShield, kBigShield };

Drink DrinkOf(const LootType& supply) {
  if (supply.healthKitType == HealthKitType::EnergyTin) return kEnergyTin;
  return supply.shieldType == ShieldType::Small ? kSmallShield : kBigShield;
}

}  // namespace

void Consumable::Describe(Fields<Consumable>& fields) {
  fields.Add("consumeMesh", &Consumable::consumeMesh).Required();
}

void Consumable::SetActive(const LootType& supplyType) {
  Hide();
  consumeMesh.at(DrinkOf(supplyType))->Object().SetActive(true);
}

void Consumable::Hide() {
  for (const MeshRenderer* mesh : consumeMesh) mesh->Object().SetActive(false);
}

}  // namespace holdout
