/*
 * Two tactics that fire at a target supplied by a finder, not at the bot's enemy. Both ask their
 * finder afresh on each `Handle` and clear their targets when it has nothing.
 */
#include "bots/tactics/standing_shooters.h"

#include "bots/finders/ai_destroyable_obstacle_finder.h"
#include "bots/finders/ai_sound_indicator.h"
#include "bots/motion/marksmanship.h"
#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "combat/magazines/i_magazine_case.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "match/world/breakables/destroyable_obstacle.h"

namespace holdout {

void AiSoundShooter::Describe(Fields<AiSoundShooter>& fields) {
  TacticBase::Describe(fields);
  fields.Add("maxShotDeviation", &AiSoundShooter::maxShotDeviation);
}

void AiSoundShooter::Handle() {
  const Character* heard = Ref(GetComponentInParent<AiSoundIndicator>())->Target();
  if (!heard) return Reset();
  walkTarget = character->Position();
  const Vec3 side = ToEitherSide(Normalized(heard->Position() - Position()));
  // The error is drawn again on each call, up to 3 units to the side by default, so the aim
  // wanders even if the source stands still.
  shootTarget = heard->Position() + side * Random::Range(0.0f, maxShotDeviation);
}

void ObstacleDestroyer::Describe(Fields<ObstacleDestroyer>& fields) {
  TacticBase::Describe(fields);
  fields.Add("minumumShotDistance", &ObstacleDestroyer::minumumShotDistance);
}

void ObstacleDestroyer::Handle() {
  auto& finder = *Ref(GetComponentInParent<AiDestroyableObstacleFinder>());
  const DestroyableObstacle* obstacle = finder.Target();
  if (!obstacle) return ClearTargets();
  // The tactic's own targets stay as they are on this call; a later one clears them if the finder
  // then has no target.
  if (obstacle->IsDestroyed()) return finder.ResetTarget();

  const IMagazineCase* magazine = aiHandler->Magazine();
  // A gun put away for one without a magazine gives the fence up too, rather than fail on it.
  if (!magazine || (magazine->IsNeedReload() && !magazine->IsReloading())) {
    finder.IgnoreTarget();
    return ClearTargets();
  }
  // The stand is set off from the hit point, towards the bot's side of the obstacle.
  const Vec3 stand =
      finder.HitPosition() + Normalized(Position() - obstacle->Position()) * minumumShotDistance;
  // A stand farther off than that same distance is not walked to: by default, 3 units away the bot
  // fires from where it is, and 0.3 away it steps over.
  walkTarget = Distance(stand, Position()) > minumumShotDistance ? character->Position() : stand;
  shootTarget = finder.HitPosition();
}

}  // namespace holdout
