#pragma once

#include <vector>

#include "combat/damage/base_health_controller.h"
#include "combat/damage/i_explosive.h"
#include "combat/damage/i_ownable.h"

namespace holdout {

class Character;
class NavMeshObstacle;
class Shaker;
class WavingStuff;

/// The health of something that breaks. Once that is below 0, the `IExplosive` components beside
/// it go off.
class ExplosiveHealthController final : public BaseHealthController, public IOwnable {
 public:
  static void Describe(Fields<ExplosiveHealthController>& fields);

  /// Who destroyed the explosive object that `owner` is part of; null for any other owner.
  static Character* CharacterBehind(const BaseBehaviour* owner);

  bool IsDestructed() const { return isDestructed; }
  /// Who is behind the hit that destroyed it.
  Character* HittingCharacter() const { return hittingCharacter; }
  void SetHittingCharacter(Character* character);

  BaseBehaviour* GetOwner() override { return this; }
  /// Throws std::logic_error: it answers for itself.
  void SetOwner(BaseBehaviour* owner) override;

 private:
  void OnCreate() override;
  void Hitted(float damage, BaseBehaviour* sender) override;
  void Destruct(float damage, BaseBehaviour* sender);

  Ref<Shaker> shaker;
  Ref<WavingStuff> wavingStuff;
  float explosionDelay = 0;  ///< Seconds.

  std::vector<Ref<IExplosive>> boundExplosives;
  Ref<NavMeshObstacle> navMeshObstacle;
  Ref<Character> hittingCharacter;
  bool isDestructed = false;
};

}  // namespace holdout
