/*
 * Conducts a gun fight, one decision per `Handle`: start a due reload, give up a distant enemy,
 * sit out a reload, shoot, or else dodge. `shootTarget` is cleared on each pass and set again only
 * when there is something to aim at, while `walkTarget` survives from call to call, because later
 * steps ask whether it has been reached. Shots are paced by `nextShotTime`, and each one also
 * chooses where to stand next through `KeepDistance`.
 */
#include "bots/tactics/player_follower.h"

#include "bots/finders/ai_player_finder.h"
#include "bots/motion/marksmanship.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/awading.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/crates/loot_crate_explosion_opener.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

namespace {

constexpr float kTooClose = 1;
constexpr float kElbowRoom = 2;

}  // namespace

void PlayerFollower::Describe(Fields<PlayerFollower>& fields) {
  TacticBase::Describe(fields);
  fields.Add("maxShotDeviation", &PlayerFollower::maxShotDeviation);
  fields.Add("preferredShotDistance", &PlayerFollower::preferredShotDistance);
  fields.Add("shotgunMinunumShotDistance", &PlayerFollower::shotgunMinunumShotDistance);
  fields.Add("scopeRunAwayDistance", &PlayerFollower::scopeRunAwayDistance);
  fields.Add("loseTargetDistance", &PlayerFollower::loseTargetDistance);
  fields.Add("minDelayBetweenShots", &PlayerFollower::minDelayBetweenShots);
  fields.Add("maxDelayBetweenShots", &PlayerFollower::maxDelayBetweenShots);
}

void PlayerFollower::Handle() {
  IMagazineCase* magazine = aiHandler->Magazine();
  // This comes before the enemy is looked at, so an empty gun is reloaded in quiet moments too.
  if (magazine && !magazine->IsReloading() && magazine->IsNeedReload()) magazine->StartReload();

  if (Enemy() && TargetTooFar()) aiHandler->ForgetEnemy();
  // Cleared without a magazine too: kept, the bot swung a bat at where it last aimed a gun.
  if (!Enemy() || !magazine) return Reset();

  shootTarget = kZero;
  if (magazine->IsNeedReload() || magazine->IsReloading()) {
    return SitOutReload(magazine->IsReloading());
  }
  // A bot posted at a window keeps that state; any other state ends once the gun is ready.
  if (aiHandler->TacticState() != tacticState::window) aiHandler->SetTacticState(tacticState::none);
  aiHandler->SetLockTargeting(false);
  // The order matters for cost: the line of fire is tested only when a shot is due and the enemy
  // is in range.
  if (Time::Now() >= nextShotTime && CanShoot() && TargetIsVisible()) return Shot();
  walkTarget = Dodge(true);
}

void PlayerFollower::SitOutReload(bool isReloading) {
  // The reload asked for in `Handle` has not begun, so waiting would not help: it changes weapon,
  // or drops its targets if it has no other.
  if (!isReloading) {
    BackpackWeapon& weapons = aiHandler->GetBackpackWeapon();
    weapons.HasAnotherWeapon() ? weapons.SelectAnotherAvailableWeapon() : Reset();
  } else if (aiHandler->IsAchievedTarget(walkTarget)) {
    // The aim is set only on the call that finds the last dodge completed; in the calls between,
    // the bot moves without aiming.
    shootTarget = Enemy()->CenterPosition();
    walkTarget = Dodge(true);
  }
}

void PlayerFollower::Shot() {
  nextShotTime = Time::Now() + Random::Range(minDelayBetweenShots, maxDelayBetweenShots);
  KeepDistance();
  // The handler fires only for a tactic that has somewhere to be.
  if (walkTarget == kZero) walkTarget = Position();
  SetShotPosition();
}

void PlayerFollower::KeepDistance() {
  const WeaponType weapon = character->CurrentWeapon().GetWeaponType();
  // With the default 6, a bot 9 away heads for 5 from the enemy, one unit inside the limit so that
  // it does not stop on the edge. Between 1 and 6 it dodges once it has arrived, and closer than 1
  // it backs off to 2.
  const float preferred =
      weapon == WeaponType::Remington_870 ? shotgunMinunumShotDistance : preferredShotDistance;
  const float distance = DistanceToEnemy();
  const Vec3 enemy = Enemy()->Position();
  const Vec3 away = Normalized(character->Position() - enemy);

  // Tested first, so that a scoped rifle backs away at distances where other guns would close in.
  if (weapon == WeaponType::AWP && distance < scopeRunAwayDistance) {
    walkTarget = enemy + away * scopeRunAwayDistance;
  } else if (distance > preferred) {
    walkTarget = enemy + away * (preferred - 1);
    aiHandler->SetTacticState(tacticState::none);
  } else if (distance < kTooClose) {
    walkTarget = enemy + away * kElbowRoom;
  } else if (weapon != WeaponType::AWP && aiHandler->IsAchievedTarget(walkTarget)) {
    aiHandler->GetNavMeshAgent().ResetPath();
    walkTarget = Dodge(false);
  }
}

void PlayerFollower::SetShotPosition() {
  const Character& enemy = *Enemy();
  const Awading& awading = *Ref(GetComponent<Awading>());
  // An enemy within the blast of a trapped crate is shot at through the crate. This relies on
  // `PointIsSafety` being false only while `BoobyTrap` is not null.
  const Vec3 point = awading.PointIsSafety(enemy.Position()) ? enemy.CenterPosition()
                                                             : awading.BoobyTrap()->Position();
  // The line runs to the enemy even when the crate is the mark, so the sideways error is measured
  // across that line.
  const Vec3 line = Normalized(enemy.Position() - character->Position());
  shootTarget = point + ToEitherSide(line) * maxShotDeviation * Elusiveness(enemy, line);
}

Vec3 PlayerFollower::Dodge(bool searchForShelter) const {
  return Ref(GetComponent<Awading>())->GetAwadePoint(searchForShelter);
}

float PlayerFollower::DistanceToEnemy() const {
  return Distance(character->Position(), Enemy()->Position());
}

bool PlayerFollower::CanShoot() const {
  return aiHandler->Magazine() &&
         DistanceToEnemy() < character->CurrentWeapon().GetBulletFlySettings().distance;
}

bool PlayerFollower::TargetTooFar() const { return DistanceToEnemy() >= loseTargetDistance; }

bool PlayerFollower::TargetIsVisible() const {
  const Vec3 position = character->Position();
  // The test starts at the bot's own x and z but at the height of the enemy's centre, and follows
  // the direction between their positions.
  return IsLineOfFireClear({position.x, Enemy()->CenterPosition().y, position.z},
                           Enemy()->Position() - position);
}

}  // namespace holdout
