#pragma once

#include <unordered_map>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Sits beside a collider and tells its handlers of trigger contacts with other linked colliders.
class ColliderLink final : public BaseBehaviour {
 public:
  static void Describe(Fields<ColliderLink>& fields);

  Collider* BoundCollider();

  /// Destroyed handlers stay in the list, as nulls.
  const std::vector<Ref<BaseBehaviour>>& EventHandlers() const { return eventHandlers; }
  void AddHandler(BaseBehaviour& handler);
  /// Adds it even when it is there already.
  void TestAddEventHandler(BaseBehaviour& handler) { eventHandlers.emplace_back(handler); }

  /// The first handler of this class or interface, or null.
  template <class T>
  T* GetEventHandler() const {
    for (BaseBehaviour* handler : eventHandlers) {
      if (T* match = dynamic_cast<T*>(handler)) return match;
    }
    return nullptr;
  }

  /// The link beside that collider. Each collider is searched once: a miss is remembered too.
  ColliderLink* GetColliderLink(const Collider& collider);

 private:
  using Relay = void (BaseBehaviour::*)(ColliderLink&, BaseBehaviour&, Collider*);

  void OnTriggerEnter(Collider& collider) override;
  void OnTriggerExit(Collider& collider) override;
  void OnDisable() override;
  void Tell(const ColliderLink& told, Relay relay, const ColliderLink& about, Collider* collider);

  std::vector<Ref<BaseBehaviour>> eventHandlers;

  std::vector<Ref<ColliderLink>> triggerringLinks;
  Ref<Collider> boundCollider;
  std::unordered_map<int, Ref<ColliderLink>> colliderLinkChache;  ///< By the collider's id.
};

}  // namespace holdout
