/*
 * Gives thrown gadgets their owner lookup and a common way to match the visible mark to the
 * trigger radius.
 */
#include "combat/traps/gadget.h"

#include "combat/projectiles/projectile.h"
#include "engine/physics/collider.h"

namespace holdout {
namespace {

// The mark is 5 units across, so 2 / 5 makes it span the diameter: radius 10 gives scale 4, and 5
// * 4 = 20.
constexpr float kMarkScalePerRadius = 0.4f;

}  // namespace

Character* ThrowerOf(const Component& gadget) {
  const auto* projectile = gadget.GetComponent<Projectile>();
  return projectile != nullptr ? projectile->OwningCharacter() : nullptr;
}

void SetReach(SphereCollider& trigger, SceneObject& mark, float radius) {
  trigger.SetRadius(radius);
  mark.SetLocalScale(kOne * (radius * kMarkScalePerRadius));
}

}  // namespace holdout
