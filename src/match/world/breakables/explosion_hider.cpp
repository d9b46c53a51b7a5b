/*
 * Swaps a broken object for its remains. Explode sets off an optional blast that names no sender,
 * creates the optional remains, plays the effect and destroys hideRoot last.
 */
#include "match/world/breakables/explosion_hider.h"

#include "combat/damage/battlefield.h"
#include "combat/damage/damage_component.h"
#include "engine/content/fields.h"
#include "match/world/breakables/hit_direction.h"

namespace holdout {

void ExplosionHider::Describe(Fields<ExplosionHider>& fields) {
  BreakEffect::Describe(fields);
  fields.Add("appearPrefab", &ExplosionHider::appearPrefab);
  fields.Add("hideRoot", &ExplosionHider::hideRoot);
  fields.Add("damageComponent", &ExplosionHider::damageComponent);
  fields.Add("isFullDestruction", &ExplosionHider::isFullDestruction);
}

void ExplosionHider::Explode(BaseBehaviour* sender, float) {
  const bool isFrontBreak = IsFrontBreak(*this, sender);
  if (damageComponent) damageComponent->Activate(nullptr, false, false);
  if (appearPrefab) {
    // The remains become a sibling of this object, so they outlast it when hideRoot is this
    // object. Without isFullDestruction their position is left as the prefab sets it.
    SceneObject& remains = Instantiate(*appearPrefab, Object().Parent());
    if (isFullDestruction) remains.SetPosition(Position());
  }
  PlayEffect(EffectsRoot(), isFrontBreak);
  Destroy(hideRoot.Get());
}

}  // namespace holdout
