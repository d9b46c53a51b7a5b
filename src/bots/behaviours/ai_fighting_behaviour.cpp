#include "bots/behaviours/ai_fighting_behaviour.h"

#include "bots/behaviours/ai_fight_settings.h"
#include "bots/brain/ai_controller.h"
#include "bots/brain/ai_fight_rules.h"
#include "bots/motion/ai_motion.h"
#include "bots/motion/marksmanship.h"
#include "characters/character.h"
#include "combat/weapons/weapon.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/world/terrain_triggers.h"

namespace holdout {

void AIFightingBehaviour::Describe(Fields<AIFightingBehaviour>& fields) {
  AddProvider(fields, "mainInput", &AIFightingBehaviour::mainInput);
  AddProvider(fields, "targetInput", &AIFightingBehaviour::targetInput);
  AddProvider(fields, "aiFightState", &AIFightingBehaviour::aiFightState);
  fields.Add("awadingError", &AIFightingBehaviour::awadingError);
  fields.Add("steers", &AIFightingBehaviour::steers);
}

void AIFightingBehaviour::Init(AIAgent& agent) {
  AIFightingState state = aiFightState->GetData(agent);
  state.needToResetAwadePoint = true;
  state.isChasing = false;
  aiFightState->SetData(agent, state);
}

void AIFightingBehaviour::Tick(AIAgent& agent, float) {
  const AIController& bot = *mainInput->GetData(agent).aIController;
  const AIFightRules rules(bot);
  AIFightingState state = aiFightState->GetData(agent);
  Character* target = rules.Opponent(state, targetInput->GetData(agent).targetCharacter);
  if (!target || !rules.FightsWith()) return;

  if (target != state.enemyTarget) {
    state.enemyTarget = target;
    state.needShootDelay = true;
    state.firstShot = true;
  }
  Fight(bot, state, *target);
  aiFightState->SetData(agent, state);
}

void AIFightingBehaviour::Fight(const AIController& bot, AIFightingState& state,
                                Character& target) const {
  // Where another behaviour walks and finds no way, standing still would leave the bot a
  // target for good: the fight takes over the walking then.
  const bool walks = steers || !bot.Motion().IsUnderWay();
  const AIFightRules rules(bot);
  if (!rules.CanShoot(target)) {
    state.needToResetAwadePoint = true;
    // The scheme takes the bot to its looting next; the escape walks by itself.
    if (!rules.MayChase(state, target)) return;
    if (!walks) {
      state.isChasing = false;
      return;
    }
    TickMovementFollowing(bot, target);
    rules.WatchChase(state, target);
    return;
  }
  state.isChasing = false;
  if (std::exchange(state.needShootDelay, false)) SetNextShootDelay(bot, state, true);
  TickShooting(bot, state, target);
  if (walks) TickMovementAwading(bot, state, target);
}

// Tuning comes from the bot's settings, not copied at `Init`: a fight entered without it had
// defaults.
void AIFightingBehaviour::SetNextShootDelay(const AIController& bot, AIFightingState& state,
                                            bool firstShoot) {
  const AIFightSettings& settings = bot.FigntSettings();
  const float delay =
      firstShoot ? Random::Range(settings.firstShootDelayMin, settings.firstShootDelayMax)
                 : Random::Range(settings.waitBetweenShootsMin, settings.waitBetweenShootsMax);
  state.nextShoot = Time::Now() + delay;
}

void AIFightingBehaviour::TickShooting(const AIController& bot, AIFightingState& state,
                                       const Character& target) {
  if (Time::Now() < state.nextShoot) return;
  SetNextShootDelay(bot, state, false);
  const Vec3 deviation = GetDeviation(bot, target, std::exchange(state.firstShot, false));
  bot.GetCharacter().ApplyInteractedAtPositionWithDeviation(true, target.Position(), deviation);
}

Vec3 AIFightingBehaviour::GetDeviation(const AIController& bot, const Character& target,
                                       bool mustMiss) {
  const Vec3 line = Normalized(target.Position() - bot.Position());
  const float factor = mustMiss ? 1 : Elusiveness(target, line);
  const AIFightSettings& settings = bot.FigntSettings();
  return ToEitherSide(line) * Lerp(settings.minShotDeviation, settings.maxShotDeviation, factor);
}

void AIFightingBehaviour::TickMovementAwading(const AIController& bot, AIFightingState& state,
                                              const Character& target) const {
  const bool hasArrived = Distance(bot.Position(), state.currentAwadePoint) < awadingError;
  if (hasArrived || state.needToResetAwadePoint) state.currentAwadePoint = GetAwadePoint(bot);
  // Not into the water, where the bot could shoot no more and would turn to its looting: beside
  // the pond it stepped in and out, and turned back and forth. Nor where the enemy would be out of
  // its reach or sight, straight there or along the path round what is in the way; until such a
  // point is found, it stands and shoots, or closes in.
  AiMotion& motion = bot.Motion();
  NavMeshAgent* agent = motion.GetNavMeshAgent();
  if (!agent) return;
  // A point that no path reaches is drawn again too, or the bot would stand and wait to arrive
  // there.
  const AIFightRules rules(bot);
  const bool isClear = !LeadsAstray(rules, {bot.Position(), state.currentAwadePoint}, target) &&
                       motion.MoveTo(state.currentAwadePoint) &&
                       !LeadsAstray(rules, WayAhead(bot, *agent), target);
  state.needToResetAwadePoint = !isClear;
  if (!isClear) {
    // Where it stands, the enemy may be about to step out of its reach: with a bat, any dodge
    // would take it out, and it stood at the edge of its reach while the enemy stepped in and
    // out. Else it would walk on along whatever way it was on, looting or dodging.
    if (!rules.CouldShootFrom(bot.Position(), target)) {
      motion.MoveTo(bot.WellInsideZone(target.Position()));
    } else {
      agent->ResetPath();
    }
    return;
  }
  // The point may lie inside a rock, where the bot would never arrive.
  state.currentAwadePoint = agent->PathEndPosition();
}

bool AIFightingBehaviour::LeadsAstray(const AIFightRules& rules, const std::vector<Vec3>& way,
                                      const Character& target) {
  // Every half unit of the way from the first, wide enough for the body that is to pass there: a
  // bot at the water's edge may still step away from it, and one that has lost sight of the enemy
  // may still step back into it.
  constexpr float kStep = 0.5f;
  constexpr float kBody = 0.5f;
  for (std::size_t leg = 1; leg < way.size(); ++leg) {
    const Vec3 from = way[leg - 1];
    const Vec3 to = way[leg];
    const float length = Distance(from, to);
    for (float along = kStep;; along += kStep) {
      const float share = length > 0 ? std::min(along / length, 1.0f) : 1.0f;
      const Vec3 point = from + (to - from) * share;
      if (Water::Holds(point, kBody) || !rules.CouldShootFrom(point, target)) return true;
      if (share >= 1) break;
    }
  }
  return false;
}

std::vector<Vec3> AIFightingBehaviour::WayAhead(const AIController& bot,
                                                const NavMeshAgent& agent) {
  std::vector<Vec3> way = agent.Path().corners;
  if (!way.empty()) way.front() = bot.Position();
  return way;
}

Vec3 AIFightingBehaviour::GetAwadePoint(const AIController& bot) {
  const AIFightSettings& settings = bot.FigntSettings();
  const float radius = Random::Range(settings.minAwadingDeviation, settings.maxAwadingDeviation);
  const Vec2 offset = Random::InsideUnitCircle() * radius;
  return bot.Position() + Vec3(offset.x, 0, offset.y);
}

void AIFightingBehaviour::TickMovementFollowing(const AIController& bot, const Character& target) {
  // Chasing an enemy out of the zone would only end in running back, and again, at its edge.
  bot.Motion().MoveTo(bot.WellInsideZone(target.Position()));
  if (bot.FigntSettings().lockAimingOnEnemy) {
    bot.GetCharacter().MoveToPosition(false, target.Position());
  }
}

}  // namespace holdout
