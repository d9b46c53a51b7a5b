#pragma once

#include <optional>
#include <vector>

#include "characters/character_component.h"
#include "core/timing/timer.h"

namespace holdout {

class BaseHealthController;
class VFX;

/// Makes a character punch or kick any breakable thing that it walks up to.
class AutoAttackHandler final : public CharacterComponent {
 public:
  static void Describe(Fields<AutoAttackHandler>& fields);

  bool IsAttacking() const { return isAttacking; }
  /// The moment at which the animation's blow lands.
  void AttackByHand();

  void CustomUpdate(float deltaTime) override;

 private:
  /// As the state machine numbers them.
  enum class Blow { Kick = 1, Punch = 2 };

  void OnStart() override;

  void CheckTargets();
  std::vector<Ref<BaseHealthController>> FindTargets() const;
  void StartBlow();

  float checkTargetsInterval = 0.1f;
  float delayBetweenAttacks = 1;
  float damageByHit = 10;
  float autoAttackDistance = 0;
  Ref<SceneObject> handAnchor;
  Ref<SceneObject> footAnchor;
  Ref<VFX> vfxPrefab;

  std::optional<Timer> checkTargetsTimer;
  std::vector<Ref<BaseHealthController>> targets;
  float currentTime = 0;  ///< The cooldown; it runs on below zero.
  bool isAttacking = false;
};

}  // namespace holdout
