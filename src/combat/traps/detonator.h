#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class CapsuleCollider;
class Character;
class DetonatorBlink;
class FlyComponent;
class Trap;

/// Sets off a mine or a trap when somebody other than its owner steps on it.
class Detonator final : public BaseBehaviour {
 public:
  static void Describe(Fields<Detonator>& fields);

  /// The behaviour itself, or the character that it relays to if it is a collider link.
  static Character* GetCharacter(BaseBehaviour& other);

  void Initialize(bool isPlacedByAlly);
  bool IsActivated() const { return isActivated; }
  /// Explodes if the countdown is over.
  void CheckExplosion();
  void Explode();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;

  float triggerRadius = 1;
  float minimumTime = 0;  ///< Seconds after the throw in which nothing sets it off.
  Ref<FlyComponent> flyComponent;
  Ref<CapsuleCollider> detonatorCollider;
  Ref<Trap> trap;
  bool isDetonatingOnlyOnCharacters = true;
  bool isDetonatingOnFly = false;
  Ref<DetonatorBlink> detonatorBlink;

  Ref<BaseBehaviour> sender;
  Ref<Character> target;
  float afterPlacedTime = 0;
  float afterActivationTime = 0;
  float safeTime = 0;  ///< From being stepped on to going off.
  bool isActivated = false;
  bool isUsed = false;
};

}  // namespace holdout
