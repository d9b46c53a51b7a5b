/*
 * Picks a point for the bot to dodge to. GetAwadePoint tries the far side of the nearest obstacle
 * when asked for shelter, then a random point round the enemy at about shooting distance. A point
 * within reach of an explosive crate is swapped for one outside its blast. The handler's tactic
 * state changes only when shelter is searched for.
 */
#include "bots/tactics/awading.h"

#include <array>

#include "bots/finders/ai_loot_crate_finder.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/player_follower.h"
#include "combat/loot/crates/loot_crate_explosion_opener.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"

namespace holdout {

namespace {

/// Degrees further round, when the first point lies in the zone's reach.
constexpr float kSecondTryAngle = 120;

bool Toss() { return Random::Range(0, 2) == 1; }

}  // namespace

void Awading::Describe(Fields<Awading>& fields) {
  fields.Add("searchShelterDistance", &Awading::searchShelterDistance);
  fields.Add("maxAwadeAngle", &Awading::maxAwadeAngle);
  fields.Add("minAwadeDeviation", &Awading::minAwadeDeviation);
  fields.Add("maxAwadeDeviation", &Awading::maxAwadeDeviation);
  fields.Add("obstacleMask", &Awading::obstacleMask);
}

void Awading::OnCreate() { aiHandler = GetComponentInParent<AiHandler>(); }

Vec3 Awading::GetAwadePoint(bool searchForShelter) {
  if (searchForShelter) {
    const Vec3 shelter = FindShelter();
    aiHandler->SetTacticState(shelter != kZero ? tacticState::escape : tacticState::dynamicAwade);
    if (shelter != kZero) return shelter;
  }
  const Character* enemy = aiHandler->GetAiPlayerFinder().Target();
  // Zero tells a caller who wanted shelter that there is nowhere to go; for others the bot's own
  // position means staying put.
  if (!enemy) return searchForShelter ? kZero : Position();

  const Vec3 point = PointRound(*enemy, 0);
  // TargetAtZone needs a controller, hence the test before it.
  if (aiHandler->GetKillZoneController() && aiHandler->TargetAtZone(point)) return point;
  return PointRound(*enemy, kSecondTryAngle);
}

Vec3 Awading::PointRound(const Character& enemy, float extraAngle) const {
  const bool isClockwise = Toss();
  const float angle = Random::Range(0.0f, maxAwadeAngle);
  // The direction from the enemy to the bot, turned about the vertical, so a small angle keeps the
  // bot on its own side.
  const Vec3 away = AngleAxis(isClockwise ? extraAngle + angle : -angle, kUp) *
                    Normalized(Position() - enemy.Position());
  const float side = Toss() ? 1 : -1;
  // With a preferred distance of 8 and a deviation of 2 drawn, the point lies 9 or 5 from the
  // enemy.
  const float distance = Ref(GetComponent<PlayerFollower>())->PreferredShotDistance() - 1 +
                         side * Random::Range(minAwadeDeviation, maxAwadeDeviation);
  const Vec3 point = enemy.Position() + away * distance;
  if (PointIsSafety(point)) return point;

  // There is a crate to dereference here, since PointIsSafety accepts every point without one.
  // With a blast radius of 4, the new point lies 5 from it.
  const LootCrateExplosionOpener& trap = *BoobyTrap();
  return trap.Position() +
         Normalized(trap.Position() - Position()) * (trap.ExplosionSettings().maxRadius + 1);
}

Vec3 Awading::FindShelter() const {
  const Vec3 position = Position();
  const Collider* obstacle =
      Nearest(Physics::OverlapSphere(position, searchShelterDistance, obstacleMask), position);
  if (!obstacle) return kZero;

  const Vec3 extents = obstacle->GetBounds().Extents();
  const Vec3 depth = obstacle->Rotation() * kForward * extents.z;
  const Vec3 width = obstacle->Rotation() * kRight * extents.x;
  const Vec3 middle = obstacle->Position();
  // The side farthest from the bot wins. For a bot at the origin and an unrotated obstacle at (0,
  // 0, 5) with extents 1 by 2, the squares are 49, 9, 26 and 26, so the edge at z = 7 is taken. An
  // agent radius of 0.5 then moves the point out to 7.5, clear of the edge.
  const Vec3 farEdge =
      std::ranges::max(std::array{depth, -depth, -width, width}, {},
                       [&](Vec3 edge) { return SqrLength(middle + edge - position); });
  return Flat(middle + farEdge + Normalized(farEdge) * aiHandler->GetNavMeshAgent().Radius());
}

const LootCrateExplosionOpener* Awading::BoobyTrap() const {
  const auto* crates = GetComponentInParent<AiLootCrateFinder>();
  return crates ? crates->ExplosionLootCrate() : nullptr;
}

bool Awading::PointIsSafety(Vec3 point) const {
  const LootCrateExplosionOpener* trap = BoobyTrap();
  return !trap || Distance(point, trap->Position()) > trap->ExplosionSettings().maxRadius;
}

}  // namespace holdout
