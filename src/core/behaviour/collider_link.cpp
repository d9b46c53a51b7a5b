/*
 * Turns the physics engine's trigger callbacks into calls between handlers. A contact counts only
 * if the other collider has a link beside it; such links are held in `triggerringLinks` from enter
 * to exit, so that disabling this link can end the contacts still open. The notices go out through
 * `Tell`.
 */
#include "core/behaviour/collider_link.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void ColliderLink::Describe(Fields<ColliderLink>& fields) {
  fields.Add("eventHandlers", &ColliderLink::eventHandlers);
}

Collider* ColliderLink::BoundCollider() {
  if (!boundCollider) boundCollider = GetComponent<Collider>();
  return boundCollider;
}

void ColliderLink::AddHandler(BaseBehaviour& handler) {
  if (std::ranges::count(eventHandlers, &handler, &Ref<BaseBehaviour>::Get) == 0) {
    eventHandlers.emplace_back(handler);
  }
}

ColliderLink* ColliderLink::GetColliderLink(const Collider& collider) {
  const auto [entry, isNew] = colliderLinkChache.try_emplace(collider.Id());
  if (isNew) entry->second = collider.GetComponent<ColliderLink>();
  return entry->second;
}

void ColliderLink::OnTriggerEnter(Collider& collider) {
  ColliderLink* other = GetColliderLink(collider);
  if (other == nullptr) return;
  // Drops destroyed links and an earlier entry for the same one, so a link is listed once however
  // many enters it causes.
  std::erase_if(triggerringLinks, [&](ColliderLink* link) { return !link || link == other; });
  triggerringLinks.emplace_back(other);
  Tell(*this, &BaseBehaviour::OnColliderLinkTriggerEnter, *other, &collider);
}

void ColliderLink::OnTriggerExit(Collider& collider) {
  ColliderLink* other = GetColliderLink(collider);
  if (other == nullptr) return;
  std::erase(triggerringLinks, other);
  Tell(*this, &BaseBehaviour::OnColliderLinkTriggerExit, *other, &collider);
}

void ColliderLink::OnDisable() {
  // Emptied before the handlers run, so what they do to the list cannot upset this loop.
  for (ColliderLink* other : std::exchange(triggerringLinks, {})) {
    if (other == nullptr) continue;
    Tell(*this, &BaseBehaviour::OnColliderLinkTriggerExit, *other, nullptr);
    Tell(*other, &BaseBehaviour::OnColliderLinkTriggerExit, *this, nullptr);
  }
}

// Pairs each handler told with each one of the other link: 2 against 3 makes 6 calls. The sender
// passed is `this`, even when the other link's handlers are told.
void ColliderLink::Tell(const ColliderLink& told, Relay relay, const ColliderLink& about,
                        Collider* collider) {
  // Copies, because a handler may add handlers to either link.
  const auto handlers = told.eventHandlers;
  const auto others = about.eventHandlers;
  for (const Ref<BaseBehaviour>& handler : handlers) {
    for (const Ref<BaseBehaviour>& other : others) {
      // Checked at each call, as an earlier one may have destroyed either.
      if (handler && other) ((*handler).*relay)(*this, *other, collider);
    }
  }
}

}  // namespace holdout
