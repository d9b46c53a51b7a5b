/*
 * Runs as a two-state tactic in which a non-zero `walkTarget` means that a run is under way.
 * `StartEscape` sets it, preferring a bush to a point drawn away from the enemy, and `EndEscape`
 * clears it. Between runs, `Handle` first lets `ConsiderRunning` settle the roll for the present
 * enemy, then either starts a run or lets `StandAndFight` look after the weapon, which can itself
 * end in `StartEscape`.
 */
#include "bots/tactics/escaper.h"

#include "bots/finders/ai_place_finders.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/finders/ai_sound_indicator.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/fighter.h"
#include "characters/health/character_health.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/magazines/i_magazine_case.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

void Escaper::Describe(Fields<Escaper>& fields) {
  TacticBase::Describe(fields);
  fields.Add("escapeAwayTime", &Escaper::escapeAwayTime);
  fields.Add("distanceFromPlayerToTryFindBush", &Escaper::distanceFromPlayerToTryFindBush);
  fields.Add("relativeHealthForTryRunning", &Escaper::relativeHealthForTryRunning);
  fields.Add("chanceToRun", &Escaper::chanceToRun);
}

void Escaper::Handle() {
  // Nothing is weighed up again during a run: it goes on until the point is reached or the time is
  // up, even if the enemy is lost.
  if (walkTarget != kZero) {
    if (aiHandler->IsAchievedTarget(walkTarget) || Time::Now() > escapeEndTime) EndEscape();
    return;
  }
  if (!Threat()) {
    // The enemy that the chase took shelter from is gone: left escaping, the bot never searched.
    if (aiHandler->IsEscaping()) EndEscape();
    return;
  }
  ConsiderRunning();
  shouldRunning.value_or(false) ? StartEscape() : StandAndFight();
}

Character* Escaper::Threat() const {
  if (Character* enemy = Enemy()) return enemy;
  const auto* ears = GetComponentInParent<AiSoundIndicator>();
  return ears ? ears->Target() : nullptr;
}

void Escaper::ConsiderRunning() {
  // Losing the enemy also drops the roll, since null differs from the saved target.
  if (Enemy() != savedTarget) shouldRunning.reset();
  savedTarget = Enemy();
  if (shouldRunning || !savedTarget) return;
  // With the default share of 0.5, an enemy at 80 health gives a limit of 40: a bot at 39 rolls,
  // one at 40 does not. Until health falls that low the roll stays empty and is tested again on
  // each call.
  const float limit =
      savedTarget->GetCharacterHealth().CurrentHealth() * relativeHealthForTryRunning;
  if (character->GetCharacterHealth().CurrentHealth() < limit) shouldRunning = ShouldRun();
}

bool Escaper::ShouldRun() const { return Random::Value() <= chanceToRun; }

void Escaper::StandAndFight() {
  const IMagazineCase* magazine = aiHandler->Magazine();
  if (magazine && (!magazine->IsNeedReload() || magazine->IsReloading())) return;
  BackpackWeapon& weapons = aiHandler->GetBackpackWeapon();
  // Without a magazine in hand it asks for another weapon whether or not there is one. It runs
  // only when a gun needs a reload that has not begun and nothing else is carried.
  !magazine || weapons.HasAnotherWeapon() ? weapons.SelectAnotherAvailableWeapon() : StartEscape();
}

void Escaper::StartEscape() {
  aiHandler->SetTacticState(tacticState::none);
  escapeEndTime = Time::Now() + escapeAwayTime;
  if (TryRunToBush()) return;

  walkTarget = GetEscapePoint();
  if (walkTarget != kZero) {
    aiHandler->SetTacticState(tacticState::escape);
    aiHandler->SetLockTargeting(true);
  } else if (auto* fighter = GetComponent<Fighter>()) {
    fighter->SetFightMode(true);
  }
}

bool Escaper::TryRunToBush() {
  const auto* bushes = GetComponentInParent<AiBushFinder>();
  if (!bushes || !bushes->HasTarget() || !Threat()) return false;
  const Vec3 fromThreat = Position() - Threat()->Position();
  const Vec3 toBush = bushes->TargetPosition() - Position();
  if (Length(fromThreat) < distanceFromPlayerToTryFindBush || Dot(toBush, fromThreat) >= 0) {
    return false;
  }
  walkTarget = bushes->TargetPosition();
  // The enemy is dropped last, because `Threat` above may depend on it. Unlike the run to an open
  // point, this one neither takes the escape state nor locks targeting.
  aiHandler->GetAiPlayerFinder().SetTarget(nullptr);
  return true;
}

Vec3 Escaper::GetEscapePoint() const {
  constexpr float kSpread = 30;  // Degrees.
  // A threat that is only heard leaves no enemy here, so the result is zero and `StartEscape`
  // falls back on the fight mode.
  if (!Enemy()) return kZero;
  const Vec3 way = AngleAxis(Random::Range(-kSpread, kSpread), kUp) *
                   Normalized(Position() - Enemy()->Position());
  // The point lies as far off as the bot can run in the time: at speed 4 and 6 seconds, 24 units.
  const Vec3 point = Position() + way * aiHandler->GetNavMeshAgent().Speed() * escapeAwayTime;
  return aiHandler->TargetAtGround(point) ? point : kZero;
}

void Escaper::EndEscape() {
  walkTarget = kZero;
  // Set to false rather than emptied, so that the same enemy is not rolled for again. A run begun
  // without a roll leaves it empty.
  if (shouldRunning) shouldRunning = false;
  if (aiHandler->IsEscaping()) aiHandler->SetTacticState(tacticState::none);
  aiHandler->SetLockTargeting(false);
}

}  // namespace holdout
