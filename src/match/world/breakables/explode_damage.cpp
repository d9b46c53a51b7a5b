/*
 * Answers an explosion by giving its own settings to the DamageComponent on the same object and
 * then activating it for the sender. The damage passed in is ignored, and without that component
 * nothing happens.
 */
#include "match/world/breakables/explode_damage.h"

#include "combat/damage/damage_component.h"
#include "engine/content/fields.h"

namespace holdout {

void ExplodeDamage::Describe(Fields<ExplodeDamage>& fields) {
  fields.Add("explosionSettings", &ExplodeDamage::explosionSettings);
}

void ExplodeDamage::OnCreate() { damageComponent = GetComponent<DamageComponent>(); }

void ExplodeDamage::Explode(BaseBehaviour* sender, float) {
  if (!damageComponent) return;
  damageComponent->SetDamageSettings(explosionSettings);
  damageComponent->Activate(sender, false, false);
}

}  // namespace holdout
