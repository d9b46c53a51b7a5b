/*
 * Picks a walk, lets it last for a random time, and picks another when the time is up, the path is
 * gone or the point is reached. `ChooseWalk` has two ways to draw a point: a free heading when the
 * bot is near enough to the next centre, or a step of a spiral round the present centre when it is
 * not. Each draw must pass `IsGoodPlace`, and `ZoneChecker` supplies a point if all of them fail.
 */
#include "bots/tactics/random_target_follower.h"

#include "bots/tactics/ai_handler.h"
#include "bots/tactics/zone_checker.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

namespace {

constexpr int kMaxTries = 20;
/// After so many failures it tries a quarter turn further round.
constexpr int kTriesPerHeading = 5;

}  // namespace

void RandomTargetFollower::Describe(Fields<RandomTargetFollower>& fields) {
  using Self = RandomTargetFollower;
  TacticBase::Describe(fields);
  fields.Add("minRandomMovingTime", &Self::minRandomMovingTime);
  fields.Add("maxRandomMovingTime", &Self::maxRandomMovingTime);
  fields.Add("maxRandomDirectionAngle", &Self::maxRandomDirectionAngle);
  fields.Add("minShiftToCenter", &Self::minShiftToCenter);
  fields.Add("maxShiftToCenter", &Self::maxShiftToCenter);
  fields.Add("spiralMovementRelativeRadiusOfSaveZone",
             &Self::spiralMovementRelativeRadiusOfSaveZone);
}

void RandomTargetFollower::OnCreate() {
  TacticBase::OnCreate();
  // Drawn once, so a bot circles the same way on every spiral.
  side = Random::Range(0, 2) == 0 ? -1 : 1;
}

void RandomTargetFollower::Handle() {
  if (Time::Now() > nextRandomDirectionTime) return ChooseWalk();
  // `Reset` only expires the timer; the new walk is chosen on the next call.
  if (!aiHandler->GetNavMeshAgent().HasPath() || aiHandler->IsAchievedTarget(walkTarget)) Reset();
}

void RandomTargetFollower::ChooseWalk() {
  const KillZoneStage* stage = aiHandler->ZoneStage();
  const bool roams = AtCenterOfSaveZone(Position());
  // `stage` may be null, but then `roams` is true, so the spiral branch can rely on it.
  float radius = roams ? 0 : Distance(Position(), stage->CurrentPosition());
  float heading = 0;
  bool isFound = false;
  for (int tries = 1; tries <= kMaxTries && !isFound; ++tries) {
    const float movingTime = Random::Range(minRandomMovingTime, maxRandomMovingTime);
    nextRandomDirectionTime = Time::Now() + movingTime;
    if (roams) {
      heading =
          previousDirectionAngle + Random::Range(-maxRandomDirectionAngle, maxRandomDirectionAngle);
      // The walk is as long as its time allows: 5 seconds at speed 4 give 20 units.
      const float length = movingTime * aiHandler->GetNavMeshAgent().Speed();
      walkTarget = Position() + AngleAxis(heading, kUp) * kForward * length;
    } else {
      // `radius` is passed by reference, so failed tries add up: from 50, five tries at the
      // default shifts leave between 27.5 and 42.5.
      walkTarget = SpiralPoint(radius, movingTime);
    }
    isFound = (!roams || AtCenterOfSaveZone(walkTarget)) && IsGoodPlace(walkTarget);
    if (tries % kTriesPerHeading == 0) previousDirectionAngle += 90;
  }
  // A spiral leaves `heading` at 0, so the next roaming walk is drawn around 0.
  previousDirectionAngle = Repeat(heading, 360);

  auto* zoneChecker = GetComponent<ZoneChecker>();
  // This call also puts the handler in the state of running to the zone. Without a stage or a
  // checker, the last point tried stands.
  if (!isFound && stage && zoneChecker) walkTarget = zoneChecker->GetPointInSaveZone();
}

Vec3 RandomTargetFollower::SpiralPoint(float& radius, float movingTime) const {
  const Vec3 center = aiHandler->ZoneStage()->CurrentPosition();
  radius -= Random::Range(minShiftToCenter, maxShiftToCenter);
  // The walking time doubles as the angle in degrees: 6 seconds turn the bot 6 degrees round the
  // centre.
  return center + AngleAxis(movingTime * side, kUp) * Normalized(Position() - center) * radius;
}

// Without a zone, ground alone: every try failed, and the bot went to the last point, sea or wall.
bool RandomTargetFollower::IsGoodPlace(Vec3 point) const {
  return aiHandler->ZoneStage() ? aiHandler->TargetAtGround(point) : aiHandler->IsWalkable(point);
}

bool RandomTargetFollower::AtCenterOfSaveZone(Vec3 position) const {
  const KillZoneStage* stage = aiHandler->ZoneStage();
  // The distance is taken to the next centre but the radius is the present one: at radius 100 the
  // bot roams within 70 of the next centre.
  return !stage || Distance(position, stage->State().targetPosition) <=
                       stage->CurrentRadius() * spiralMovementRelativeRadiusOfSaveZone;
}

void RandomTargetFollower::ResetCustomTarget() {
  walkTarget = kZero;
  aiHandler->ResetAchieveTarget();
}

}  // namespace holdout
