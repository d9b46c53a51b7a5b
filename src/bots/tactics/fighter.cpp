/*
 * Runs a melee as a cycle: close in, wait a moment once in reach, step back, and close in again.
 * `Handle` checks that there is a fight at all, lets `Move` advance the footwork and pick
 * `walkTarget`, then sets `shootTarget` for as long as the enemy is in reach. The distance and
 * direction helpers dereference the enemy, so `Handle` calls them only after `ShouldFight` has
 * found one.
 */
#include "bots/tactics/fighter.h"

#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

void Fighter::Describe(Fields<Fighter>& fields) {
  TacticBase::Describe(fields);
  fields.Add("maxFightDistance", &Fighter::maxFightDistance);
  fields.Add("preferredFightDistance", &Fighter::preferredFightDistance);
  fields.Add("distanceForAnyWayFight", &Fighter::distanceForAnyWayFight);
  fields.Add("obstacleMask", &Fighter::obstacleMask);
  fields.Add("minAwadeDistance", &Fighter::minAwadeDistance);
  fields.Add("maxAwadeDistance", &Fighter::maxAwadeDistance);
  fields.Add("awadeAngle", &Fighter::awadeAngle);
  fields.Add("delayTimeAfterPunch", &Fighter::delayTimeAfterPunch);
  fields.Add("checkObstacleFrequency", &Fighter::checkObstacleFrequency);
  fields.Add("loseTargetDistance", &Fighter::loseTargetDistance);
  fields.Add("awadeTactic", &Fighter::awadeTactic);
}

void Fighter::Handle() {
  if (!ShouldFight()) return Reset();
  if (TargetTooFar()) {
    aiHandler->ForgetEnemy();
    return Reset();
  }
  Move();
  shootTarget = CanPunch() ? Enemy()->Position() : kZero;
  // Only `Closing` starts the timer. Were it started in any state, a bot that stays in reach would
  // push `timeToAwade` ahead on each call and never step back.
  if (awadeTactic && footwork == Footwork::Closing && shootTarget != kZero) {
    footwork = Footwork::AboutToEvade;
    timeToAwade = Time::Now() + delayTimeAfterPunch;
  }
}

void Fighter::Move() {
  // Its own point, not the path finder's goal, which a later tactic may own: then it never ended.
  if (footwork == Footwork::Evading && aiHandler->IsAchievedTarget(walkTarget)) {
    footwork = Footwork::Closing;
  }

  if (footwork == Footwork::AboutToEvade && Time::Now() >= timeToAwade) {
    footwork = Footwork::Evading;
    walkTarget = GetAwadePoint();
  } else if (footwork != Footwork::Evading) {
    // The fight point is worked out anew on each call and so follows a moving enemy. An evade
    // point is drawn once and kept until reached, or drawn again if the agent has lost its path.
    walkTarget = GetFightPoint();
  } else if (!aiHandler->GetNavMeshAgent().HasPath()) {
    walkTarget = GetAwadePoint();
  }
}

void Fighter::Reset() {
  ClearTargets();
  footwork = Footwork::Closing;
}

bool Fighter::ShouldFight() const {
  if (!Enemy() || aiHandler->Magazine()) return false;
  return !Enemy()->CurrentWeapon().GetMagazineCase() || DistanceToEnemy() < distanceForAnyWayFight;
}

bool Fighter::CanPunch() const { return DistanceToEnemy() <= maxFightDistance; }

bool Fighter::TargetTooFar() const { return DistanceToEnemy() >= loseTargetDistance; }

bool Fighter::TargetIsVisible() const {
  // The ray starts above the bot's position by the enemy's centre height, and runs parallel to the
  // line between the two positions for the length of a blow.
  const float height = Enemy()->CenterPosition().y - Enemy()->Position().y;
  return Physics::Raycast(Position() + kUp * height, -AwayFromEnemy(), maxFightDistance,
                          obstacleMask)
      .has_value();
}

Vec3 Fighter::GetFightPoint() {
  constexpr float kSurelyInReach = 0.05f;
  // The ray is cast at most once per interval; in between, the last answer decides the side.
  if (Time::Now() >= nextCheckTime) {
    targetIsVisible = TargetIsVisible();
    nextCheckTime = Time::Now() + checkObstacleFrequency;
  }
  // By default this is 1 - 0.05 = 0.95 from the enemy, so a bot that arrives passes the `CanPunch`
  // test at 1.
  const Vec3 offset = AwayFromEnemy() * (preferredFightDistance - kSurelyInReach);
  return Enemy()->Position() + (targetIsVisible ? offset : -offset);
}

Vec3 Fighter::GetAwadePoint() {
  const Vec3 way = AngleAxis(Random::Range(-awadeAngle, awadeAngle), kUp) * AwayFromEnemy();
  // The step is added to the fight point, not to the bot's position: on the near side, 4 units
  // straight back end 4.95 from the enemy.
  return GetFightPoint() + way * Random::Range(minAwadeDistance, maxAwadeDistance);
}

Vec3 Fighter::AwayFromEnemy() const { return Normalized(Position() - Enemy()->Position()); }

float Fighter::DistanceToEnemy() const { return Distance(Position(), Enemy()->Position()); }

}  // namespace holdout
