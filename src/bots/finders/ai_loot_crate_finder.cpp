#include "bots/finders/ai_loot_crate_finder.h"

#include "bots/finders/ai_house_loot_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/waiters/waiters.h"
#include "characters/character.h"
#include "combat/damage/base_health_controller.h"
#include "combat/loot/crates/loot_crate_explosion_opener.h"
#include "combat/loot/crates/loot_crate_trigger_opener.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

namespace {

constexpr float kStandDistance = 1.15f;
/// A stand point that has moved less than this is not worth a new order.
constexpr float kReaimDistance = 5;

}  // namespace

void AiLootCrateFinder::Describe(Fields<AiLootCrateFinder>& fields) {
  AiFinder::Describe(fields);
  fields.Add("chanceToBeat", &AiLootCrateFinder::chanceToBeat);
  fields.Add("tryingTimeToDestroyCrate", &AiLootCrateFinder::tryingTimeToDestroyCrate);
  fields.Add("minimumShotDistance", &AiLootCrateFinder::minimumShotDistance);
  fields.Add("maximumShotDistance", &AiLootCrateFinder::maximumShotDistance);
}

void AiLootCrateFinder::SetExplosionLootCrate(LootCrateExplosionOpener* value) {
  explosionLootCrate = value;
}

LootCrate* AiLootCrateFinder::IsTarget(LootCrate* crate) {
  // A crate no path reaches is left out of the choice: as the nearest, it held the bot for good.
  if (!crate || !crate->IsEnabled() || crate->CurrentState() != StuffSpawner::State::Closed ||
      Lists(calculatedLootCrates, crate)) {
    return nullptr;
  }
  if (crate->InHouse() && crate->CurrentHouse() != character->CurrentHouse()) return nullptr;
  AiHandler* handler = GetAiHandler();
  const bool hasZone = handler && handler->GetKillZoneController();
  return !hasZone || handler->TargetAtZone(crate->Position()) ? crate : nullptr;
}

void AiLootCrateFinder::CheckTarget() {
  LootCrate* closest = FindClosestTarget();
  if (!closest) return SetTarget(nullptr);
  const bool givesOrders = SetTargetAfterSearch && GetAiHandler();
  // The head's glances choose crates too, but send the bot nowhere. An approach is under way only
  // while the crate it was sent to is still the target: one opened in a house leaves neither.
  if (Target() && Target() == targetLootCrate && givesOrders) return KeepApproaching();
  SetTarget(closest);
  if (givesOrders) ChooseCrate();
}

void AiLootCrateFinder::ChooseCrate() {
  fragileTarget = Target()->GetComponent<BaseHealthController>();
  // Bare hands do not reach from where a shot is fired, and a crate declined for them was never
  // opened at all: a bot with nothing to shoot waits at it as at any other, and it opens.
  if (fragileTarget && GetAiHandler()->Tactic<ShootWaiter>().IsImmediateReset()) {
    fragileTarget = nullptr;
  } else if (fragileTarget && !ShouldBeat()) {
    fragileTarget = nullptr;
    SetTarget(Nearest(Candidates(), Position(), kAnyDistance,
                      [&](LootCrate& other) { return &other != Target() && IsTarget(&other); }));
    if (!Target()) return;
  }
  const Vec3 stand = CalculateStandPoint();
  if (!CheckPath(stand)) return GiveUp();
  targetLootCrate = Target();
  findTime = Time::Now();
  HeadFor(stand);
}

void AiLootCrateFinder::KeepApproaching() {
  if (GetAiHandler()->GetNavMeshAgent().HasPath()) return CheckStandPoint();
  if (Time::Now() - findTime > MAX_DELAY_TIME) {
    findTime = Time::Now();
    return HeadFor(TargetPosition() - Target()->Object().Forward());
  }
  CheckPath(targetPosition) ? CheckStandPoint() : GiveUp();
}

void AiLootCrateFinder::CheckStandPoint() {
  const Vec3 stand = CalculateStandPoint();
  if (Distance(stand, GetAiHandler()->WalkTarget()) > kReaimDistance) HeadFor(stand);
}

void AiLootCrateFinder::HeadFor(Vec3 position) {
  targetPosition = position;
  SendBotTo(position);
}

void AiLootCrateFinder::GiveUp() {
  SetTarget(nullptr);
  targetLootCrate = nullptr;
  targetPosition = kZero;
  GetAiHandler()->Tactic<CustomTargetFollower>().ResetCustomTarget();
}

bool AiLootCrateFinder::ShouldBeat() const {
  return Random::Value() <= chanceToBeat && GetAiHandler() &&
         character->CurrentWeapon().GetWeaponType() != WeaponType::Bazooka;
}

Vec3 AiLootCrateFinder::CalculateStandPoint() const {
  if (!fragileTarget) return GetLootcratePositionForStand();
  const Vec3 toCrate = Normalized(TargetPosition() - character->Position());
  return TargetPosition() - toCrate * Random::Range(minimumShotDistance, maximumShotDistance);
}

Vec3 AiLootCrateFinder::GetLootcratePositionForStand() const {
  const Vec3 step = Normalized(TargetPosition() - character->Position()) * kStandDistance;
  const Vec3 nearSide = TargetPosition() - step;
  // Beside its own crate: a thin one stood in the way of both sides from a corner, and a bot
  // gave it up for good.
  const SceneObject& crate = Target()->Object();
  return GetAiHandler()->TargetAtGround(nearSide, &crate) ? nearSide : TargetPosition() + step;
}

bool AiLootCrateFinder::CheckPath(Vec3 position) {
  if (Lists(calculatedLootCrates, Target())) return false;
  const NavMeshPath path = NavMesh::CalculatePath(character->Position(), position);
  if (path.status == NavMeshPathStatus::Complete &&
      GetAiHandler()->TargetAtGround(path.corners.back(), &Target()->Object())) {
    return true;
  }
  AddOnce(calculatedLootCrates, Target());
  return false;
}

void AiLootCrateFinder::OnTargetAchieved() {
  if (!targetLootCrate) return SearchAgain();
  AiHandler& handler = *GetAiHandler();
  // Short of the stand point, the approach goes on with the next search.
  if (!handler.IsAchievedTargetLowPrecision(targetPosition)) return;

  handler.SetAchieveCallback([this] { ResetTarget(); });
  if (fragileTarget) {
    handler.Tactic<ShootWaiter>().SetTarget(Position(), fragileTarget->Position(), fragileTarget,
                                            tryingTimeToDestroyCrate);
  } else {
    WaitForSpawnLoot();
    if (targetLootCrate->InHouse()) return;
  }
  SetTarget(nullptr);
  targetLootCrate = nullptr;
}

void AiLootCrateFinder::WaitForSpawnLoot() {
  float waitTime = MAX_DELAY_TIME;
  if (const LootCrateTriggerOpener* opener = targetLootCrate->GetLootCrateTriggerOpener()) {
    waitTime += opener->VisibleAwaitDuration() + opener->HiddenAwaitDuration();
  }
  AiHandler& handler = *GetAiHandler();
  handler.SetLockTargeting(true);
  handler.Tactic<LootCrateWaiter>().SetTarget(Position(), targetLootCrate, waitTime);
}

void AiLootCrateFinder::ResetTarget() {
  auto* houseLoot = GetComponent<AiHouseLootFinder>();
  if (houseLoot && Target() && Target()->InHouse()) {
    houseLoot->UpdateHouseLoot();
  } else {
    SearchAgain();
  }
  SetTarget(nullptr);
  targetLootCrate = nullptr;
  fragileTarget = nullptr;
  GetAiHandler()->SetLockTargeting(false);
}

}  // namespace holdout
