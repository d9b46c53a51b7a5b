#pragma once

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"

namespace holdout {

class ColliderLink;
class IOwnable;
class IRaycastHelper;
struct RaycastHit;

/// Moves something thrown or fired, and lets it stick in or bounce off what it meets. Its owner
/// steps it. A collider without a link stops nothing, and that includes the ground.
class FlyComponent : public BaseBehaviour {
 public:
  static void Describe(Fields<FlyComponent>& fields);

  /// With the new state.
  Event<FlyComponent&, bool> OnSleepStateChanged;

  /// It may hit something, and even fall asleep, before this returns.
  virtual void StartFly(Vec3 startSpeed, LayerMask ignoreLayers = {});
  virtual void UpdateFly(SceneObject& body, float deltaTime);

  float Gravity() const { return gravity; }
  bool IsStucking() const { return isStucking; }
  Vec3 Speed() const { return speed; }
  /// Too slow a speed ends the flight.
  void SetSpeed(Vec3 value);
  /// Only being enabled again wakes it.
  bool IsSleep() const { return isSleep; }
  void SetIsSleep(bool value);
  /// Null means a plain ray.
  IRaycastHelper* RaycastHelper() const { return raycastHelper; }
  void SetRaycastHelper(IRaycastHelper* value);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void OnHit(SceneObject& body, const RaycastHit& hit);

  /// The link behind a contact that counts: not one without a link, nor one with something that
  /// our own owner owns.
  ColliderLink* FindContact(const RaycastHit& hit) const;
  bool IsRicocheting() const { return isRicocheting; }
  float ExtraDistancePerRicochet() const { return extraDistancePerRicochet; }

 private:
  LayerMask SolidLayers() const;
  void LookAhead(SceneObject& body, float reach);
  void Stick(SceneObject& surface);
  bool MayRicochet(ColliderLink& link) const;
  void Ricochet(ColliderLink& link, Vec3 normal);

  float gravity = 9.8f;
  float elasticity = 0;
  float minUpdatableSpeed = 0.1f;
  bool isStucking = false;
  float stuckFactor = 0;  ///< It sinks in by this many seconds of its flight.
  bool isRotatingOnFly = false;
  bool isRevolving = false;
  int maxRicochetsNumber = 1;  ///< Negative for no limit.
  float extraDistancePerRicochet = 0;
  float acceleration = 0;  ///< Along its own forward axis.

  Ref<IRaycastHelper> raycastHelper;
  Ref<IOwnable> currentOwnable;
  Vec3 speed = kZero;
  LayerMask optionalIgnoreLayerMask;
  int ricochetsNumber = 0;
  bool isSleep = false;
  bool isRicocheting = false;
};

}  // namespace holdout
