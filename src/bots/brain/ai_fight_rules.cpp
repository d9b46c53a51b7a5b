#include "bots/brain/ai_fight_rules.h"

#include "bots/brain/ai_controller.h"
#include "bots/motion/ai_motion.h"
#include "bots/motion/marksmanship.h"
#include "characters/buffs/character_in_water.h"
#include "characters/character.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/magazines/i_magazine_case.h"
#include "combat/weapons/weapon.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

namespace {

/// A weapon of a shorter range than this is used wherever the enemy is.
constexpr float kMinAimedRange = 2;
/// A chase that has not brought the bot itself this much nearer, straight or along its way, in so
/// many seconds is given up, and no one is chased for a time drawn between the last two.
constexpr float kChaseGain = 1;
constexpr float kChasePatience = 3;
constexpr float kGiveUpMin = 4;
constexpr float kGiveUpMax = 8;
/// A dodge keeps the enemy so much inside the weapon's reach.
constexpr float kReachToSpare = 1;
/// No one is chased for so long after a swimmer was left be.
constexpr float kAfterASwimmer = 4;

/// Along the bot's path, from where it stands.
float WayLeft(const AIController& bot) {
  const NavMeshAgent* agent = bot.Motion().GetNavMeshAgent();
  if (!agent || agent->Path().corners.size() < 2) return 0;
  const std::vector<Vec3>& corners = agent->Path().corners;
  float way = Distance(Flat(bot.Position()), Flat(corners[1]));
  for (std::size_t i = 2; i < corners.size(); ++i) {
    way += Distance(Flat(corners[i - 1]), Flat(corners[i]));
  }
  return way;
}

float FlatDistance(Vec3 a, Vec3 b) { return Distance(Flat(a), Flat(b)); }

}  // namespace

Weapon* AIFightRules::FightsWith() const {
  const Character& character = bot.GetCharacter();
  const CharacterInWater* swim = bot.Swim();
  Weapon* weapon = swim && character.IsInWater() ? swim->WeaponHeldBack() : character.HeldWeapon();
  return weapon && weapon->GetWeaponType() != WeaponType::None ? weapon : nullptr;
}

bool AIFightRules::MayDraw() const { return !bot.GetCharacter().IsInWater(); }

bool AIFightRules::CanShoot(const Character& target) const {
  const Weapon* weapon = FightsWith();
  if (!weapon || bot.GetCharacter().IsInWater()) return false;
  const bool isVisible = bot.IsPointVisible(target.CenterPosition());
  const bool isSeen = bot.Perception().IsCharacterInVision(target);
  const float distance = Distance(target.Position(), bot.Position());
  const float range = weapon->GetBulletFlySettings().distance;
  return (distance < range && isVisible && isSeen) || range < kMinAimedRange;
}

bool AIFightRules::CouldShootFrom(Vec3 point, const Character& target) const {
  const Weapon* weapon = FightsWith();
  if (!weapon) return false;
  const float range = weapon->GetBulletFlySettings().distance;
  if (range < kMinAimedRange) return true;
  const Vec3 eye = point + (bot.GetCharacter().CenterPosition() - bot.Position());
  return Distance(target.Position(), point) < range - kReachToSpare &&
         IsLineOfFireClear(eye, target.CenterPosition() - point);
}

bool AIFightRules::MayChase(const AIFightingState& state, const Character& target) const {
  if (bot.GetCharacter().IsInWater() && !state.isChasing) return false;
  return MayGoAfter(target) && Time::Now() >= state.givenUpUntil;
}

bool AIFightRules::MayGoAfter(const Character& target) { return !target.IsInWater(); }

Character* AIFightRules::Opponent(const AIFightingState& state, Character* nearest) const {
  Character* chased = state.chased;
  const bool keeps = bot.GetCharacter().IsInWater() && state.isChasing && chased &&
                     !chased->IsDead() && !chased->IsInWater();
  return keeps ? chased : nearest;
}

bool AIFightRules::Fights(AIFightingState& state, const Character* target) const {
  const Weapon* weapon = FightsWith();
  if (!target || !weapon || !HasRoundsFor(*weapon)) return false;
  if (target->IsInWater() && !CanShoot(*target)) {
    state.givenUpUntil = std::max(state.givenUpUntil, Time::Now() + kAfterASwimmer);
  }
  return MayChase(state, *target) || CanShoot(*target);
}

bool AIFightRules::HasRoundsFor(const Weapon& weapon) const {
  const IMagazineCase* magazine = weapon.GetMagazineCase();
  if (!magazine) return false;
  const BackpackAmmo* reserve = bot.GetCharacter().Info().GetBackpackAmmo();
  return magazine->CurrentAmmoAmount() > 0 ||
         reserve->GetTotalAmmoAmount(weapon.GetWeaponType()) > 0;
}

void AIFightRules::WatchChase(AIFightingState& state, Character& target) const {
  // The two must have come nearer, and by the bot's own doing: an enemy that walks up to a bot
  // going round a pillar brings them nearer though the bot gets nowhere, and one that runs off
  // faster than the bot follows is never caught, though the bot does come nearer than it was.
  // A swimmer keeps on while it makes its way, though: turning back in the water only keeps it
  // the longer where it can do nothing.
  const float now = Time::Now();
  const Vec3 position = bot.Position();
  const float distance = FlatDistance(position, target.Position());
  const float ownGain = FlatDistance(state.chasedFrom, target.Position()) - distance;
  const bool swims = bot.GetCharacter().IsInWater();
  const float straightGain = swims ? ownGain : std::min(ownGain, state.chaseDistance - distance);
  const float way = WayLeft(bot);
  // Along the way, the enemy's own steps are taken off, whichever way they went.
  const float wayGain = state.chaseWay - way - FlatDistance(state.chasedTo, target.Position());
  if (!state.isChasing || state.chased != &target || straightGain >= kChaseGain ||
      wayGain >= kChaseGain) {
    state.isChasing = true;
    state.chased = &target;
    state.chaseGainTime = now;
    state.chaseDistance = distance;
    state.chasedFrom = position;
    state.chasedTo = target.Position();
    state.chaseWay = way;
    return;
  }
  // Ashore, a way that ends where the bot stands, short of the enemy, gets it nowhere from the
  // start: at the edge of the zone, it stood and waited for one coming in from the storm.
  const bool leadsNowhere = !swims && way < kChaseGain && distance > kChaseGain;
  if (!leadsNowhere && now - state.chaseGainTime < kChasePatience) return;
  state.isChasing = false;
  state.givenUpUntil = now + Random::Range(kGiveUpMin, kGiveUpMax);
}

}  // namespace holdout
