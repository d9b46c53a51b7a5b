#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class ColliderLink;

/// Base of the game's components: a time scale of their own, and hooks through which contacts and
/// visibility reach a component that does not own the collider or the renderer.
class BaseBehaviour : public Component {
 public:
  float CustomTimeScale() const { return customTimeScale; }
  /// Throws std::out_of_range outside [0, 1].
  void SetCustomTimeScale(float value);
  float CustomDeltaTime() const;
  float CustomFixedDeltaTime() const;

  // For the relays alone.

  void OnRendererLinkBecameVisible() { CustomOnBecameVisible(true); }
  void OnRendererLinkBecameInvisible() { CustomOnBecameVisible(false); }
  void OnColliderLinkTriggerEnter(ColliderLink& sender, BaseBehaviour& other, Collider* collider);
  void OnColliderLinkTriggerStay(ColliderLink& sender, BaseBehaviour& other, Collider* collider);
  void OnColliderLinkTriggerExit(ColliderLink& sender, BaseBehaviour& other, Collider* collider);

 protected:
  virtual void CustomOnBecameVisible(bool /*visible*/) {}
  /// Once for each handler of the other link.
  virtual void CustomOnTriggerEnter(BaseBehaviour& /*other*/, Collider*) {}
  virtual void CustomOnTriggerStay(BaseBehaviour& /*other*/, Collider*) {}
  /// The collider is null when the contact ends because one of the links was disabled.
  virtual void CustomOnTriggerExit(BaseBehaviour& /*other*/, Collider*) {}

  // Nothing relays these: they are for subclasses that handle their own collisions.
  virtual void CustomOnCollisionEnter(BaseBehaviour& /*other*/, const Collision&) {}
  virtual void CustomOnCollisionStay(BaseBehaviour& /*other*/, const Collision&) {}
  virtual void CustomOnCollisionExit(BaseBehaviour& /*other*/, const Collision&) {}

 private:
  float customTimeScale = 1;
};

}  // namespace holdout
