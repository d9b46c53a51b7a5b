/*
 * Breaks a wall by running one of its two dissected models. Explode works out the side and the
 * distance, and ExplodeRPC hands them to the controller that Choose activates, then starts the
 * effect. Choose leaves one model active at a time: the back one from OnStart, until a hit picks
 * the side.
 */
#include "match/world/breakables/dissected_wall.h"

#include "combat/projectiles/targeted_bullet.h"
#include "engine/content/fields.h"
#include "match/world/breakables/hit_direction.h"
#include "match/world/breakables/physic_dissection_controller.h"

namespace holdout {

void DissectedWall::Describe(Fields<DissectedWall>& fields) {
  BreakEffect::Describe(fields);
  fields.Add("front", &DissectedWall::front).Required();
  fields.Add("back", &DissectedWall::back).Required();
}

void DissectedWall::Explode(BaseBehaviour* sender, float damage) {
  const bool isShell = sender != nullptr && sender->GetComponent<TargetedBullet>() != nullptr;
  // Only a TargetedBullet brings a real distance. Everything else sends 0, the value at which
  // DissectionForceCurves goes by damage instead.
  const float distance = isShell ? Distance(sender->Position(), Position()) : 0;
  ExplodeRPC(IsFrontBreak(*this, sender), distance, damage);
}

void DissectedWall::ExplodeRPC(bool isFrontBreak, float distanseFromEpicenter, float damage) {
  Choose(isFrontBreak).RunDissect(distanseFromEpicenter, damage);
  SpawnVFX(isFrontBreak);
}

PhysicDissectionController& DissectedWall::Choose(bool isFrontBreak) {
  PhysicDissectionController& chosen = isFrontBreak ? *front : *back;
  (isFrontBreak ? back : front)->Object().SetActive(false);
  chosen.Object().SetActive(true);
  return chosen;
}

}  // namespace holdout
