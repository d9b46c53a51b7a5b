#pragma once

#include "combat/damage/i_explosive.h"
#include "match/world/breakables/break_effect.h"

namespace holdout {

class PhysicDissectionController;

/// A wall that is modelled in pieces twice, once for each way that it can fall.
class DissectedWall final : public BreakEffect, public IExplosive {
 public:
  static void Describe(Fields<DissectedWall>& fields);

  void Explode(BaseBehaviour* sender, float damage) override;
  void ExplodeRPC(bool isFrontBreak, float distanseFromEpicenter, float damage);
  void SpawnVFX(bool isFrontBreak) { PlayEffect(&Anchor(), isFrontBreak); }

 private:
  void OnStart() override { Choose(false); }
  PhysicDissectionController& Choose(bool isFrontBreak);

  Ref<PhysicDissectionController> front;
  Ref<PhysicDissectionController> back;
};

}  // namespace holdout
