/*
 * Offers two handlers for a house: one adds missing links between colliders and ricochet surfaces,
 * the other stretches the listed objects along kForward. The first skips what is already linked,
 * while the second starts from the current pose and so adds up with each call.
 */
#include "match/tools/house_colliders_updater.h"

#include "combat/projectiles/ricochet_surface.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void HouseCollidersUpdater::Describe(Fields<HouseCollidersUpdater>& fields) {
  fields.Add("modifiedColliders", &HouseCollidersUpdater::modifiedColliders);
  fields.Add("offset", &HouseCollidersUpdater::offset);
  fields.Handler("UpdateColliderLinks", &HouseCollidersUpdater::UpdateColliderLinks);
  fields.Handler("UpdateNestableNode", &HouseCollidersUpdater::UpdateNestableNode);
}

void HouseCollidersUpdater::UpdateColliderLinks() {
  for (const Collider* collider : GetComponentsInChildren<Collider>()) {
    auto* surface = collider->GetComponent<RicochetSurface>();
    if (surface == nullptr || collider->GetComponent<ColliderLink>() != nullptr) continue;
    collider->Object().AddComponent<ColliderLink>().TestAddEventHandler(*surface);
  }
}

void HouseCollidersUpdater::UpdateNestableNode() {
  const Vec3 extension = kForward * offset;
  for (SceneObject* collider : modifiedColliders) {
    if (collider == nullptr) continue;
    // With an offset of 3 the centre moves 1.5 and the length grows by 3, so one end of a unit box
    // stays put and the other moves by 3.
    collider->SetPosition(collider->Position() + extension / 2.0f);
    // Rotating the extension finds the local axis to stretch: after a quarter turn about y, (0, 0,
    // 3) lands on x. The absolute value keeps a negative result from shrinking the object.
    collider->SetLocalScale(collider->LocalScale() + glm::abs(collider->Rotation() * extension));
  }
}

}  // namespace holdout
