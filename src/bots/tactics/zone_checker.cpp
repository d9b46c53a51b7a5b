/*
 * Sends the bot into the zone when the edge closes in on it. A non-zero `walkTarget` marks a run:
 * `Handle` waits for the need, `CalculateSafePoint` starts the run, and `EndRun` finishes it and
 * hands movement back to the other tactics. `GetPointInSaveZone` also serves the wandering tactic
 * when that finds no point of its own.
 */
#include "bots/tactics/zone_checker.h"

#include "bots/tactics/ai_handler.h"
#include "bots/tactics/player_follower.h"
#include "bots/tactics/random_target_follower.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

void ZoneChecker::Describe(Fields<ZoneChecker>& fields) {
  TacticBase::Describe(fields);
  fields.Add("activateDistance", &ZoneChecker::activateDistance);
}

void ZoneChecker::Handle() {
  const KillZoneStage* stage = aiHandler->ZoneStage();
  if (!stage) return;
  if (walkTarget == kZero) {
    // Depth is the distance left to the edge: radius 100 and 95 from the centre give 5, and
    // outside it is negative.
    const float depth = stage->CurrentRadius() - Distance(Position(), stage->CurrentPosition());
    if (stage->RemainingTimeBeforeNarrowing() <= 0 && depth < activateDistance)
      CalculateSafePoint();
    return;
  }
  auto* chase = GetComponent<PlayerFollower>();
  // The gun tactic is handled from here as well, so reloads and aiming go on during the run.
  if (chase && Enemy()) chase->Handle();
  if (IsBlockedByCharacter() || aiHandler->IsAchievedTarget(walkTarget)) EndRun();
}

void ZoneChecker::CalculateSafePoint() {
  // As long as the handler holds the bot to be in the zone, no new run starts.
  if (aiHandler->TacticState() == tacticState::runninngToSaveZone || aiHandler->InZone()) return;
  if (aiHandler->TargetAtSafeZone(Position())) {
    aiHandler->SetInZone(true);
    walkTarget = kZero;
    return;
  }
  // A standing order to walk somewhere is dropped with its callback, so that it does not compete
  // with the run.
  aiHandler->Tactic<CustomTargetFollower>().ResetCustomTarget();
  walkTarget = GetPointInSaveZone();
}

Vec3 ZoneChecker::GetPointInSaveZone() {
  constexpr int kRings = 4;
  constexpr int kTriesPerRing = 5;
  constexpr float kDegreesPerTry = 10;

  // The state is set before any point is found, and so for every caller.
  aiHandler->SetTacticState(tacticState::runninngToSaveZone);
  const KillZoneStage& stage = *aiHandler->ZoneStage();
  const Vec3 nextCenter = stage.State().targetPosition;
  // The heading is taken from the next centre but laid off from the present one; radius 50 puts
  // the first candidate 49 from the present centre.
  const Vec3 outwards = Normalized(Position() - nextCenter);
  const Vec3 justInside = stage.CurrentPosition() + outwards * (stage.CurrentRadius() - 1);
  if (aiHandler->IsWalkable(justInside)) return justInside;

  for (int ring = 0; ring < kRings; ++ring) {
    for (int turn = 0; turn < kTriesPerRing; ++turn) {
      // Five headings from 0 to 40 degrees, all turned the same way, are tried before the next
      // ring, which makes twenty tests at most.
      const Vec3 way = AngleAxis(turn * kDegreesPerTry, kUp) * outwards;
      const Vec3 point = stage.CurrentPosition() + way * (stage.CurrentRadius() + ring);
      if (aiHandler->IsWalkable(point)) return point;
    }
  }
  // The last resort is returned without a test of its ground.
  return nextCenter;
}

bool ZoneChecker::IsBlockedByCharacter() const {
  constexpr float kOwnReach = 0.7f;
  constexpr float kLookAhead = 0.5f;
  const Vec3 forward = Object().Forward();
  // The ray begins 0.7 ahead to clear the bot's own body, and so covers 0.7 to 1.2 in front of it.
  return Physics::Raycast(Position() + forward * kOwnReach, forward, kLookAhead,
                          LayerManager::CharacterMask())
      .has_value();
}

void ZoneChecker::EndRun() {
  aiHandler->GetNavMeshAgent().ResetPath();
  walkTarget = kZero;
  aiHandler->Tactic<CustomTargetFollower>().ResetCustomTarget();
  RandomTargetFollower& wanderer = aiHandler->Tactic<RandomTargetFollower>();
  // Both calls are needed: the first makes the wanderer choose anew on its next turn, the second
  // clears the point it held from before the run.
  wanderer.Reset();
  wanderer.ResetCustomTarget();
  aiHandler->SetTacticState(tacticState::none);
  aiHandler->SetLockTargeting(false);
  aiHandler->SetInZone(true);
}

}  // namespace holdout
