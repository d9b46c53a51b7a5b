#include "bots/behaviours/ai_looting_behaviour.h"

#include "bots/brain/ai_controller.h"
#include "bots/finders/nearest.h"
#include "bots/motion/ai_motion.h"
#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/system/random.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/world/terrain_triggers.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

namespace {

constexpr float kSearchRange = 10;
constexpr float kRotateTowardsTargetRange = 2;
constexpr float kNavMeshSampleRange = 1.5f;
constexpr float kHittingDistance = 0.5f;
constexpr int kSidesOfCrate = 9;
constexpr float kExploredDistance = 2;

// Also in the search: what it would drop at once (near the edge, opened, too much) froze the bot.
bool IsWorthGoingFor(const AIController& bot, Loot& loot) {
  return loot.IsEnabled() && bot.IsFarFromZone(loot.Position()) &&
         loot.IsAvailableToBeLooted(&bot.GetCharacter());
}

bool IsWorthGoingFor(const AIController& bot, const LootCrate& crate) {
  return crate.IsEnabled() && bot.IsFarFromZone(crate.Position());
}

// The circle reaches out over the sea, where a bot looked for loot for half a minute and more.
bool IsOnTheMap(Vec3 point) {
  const Location* location = LocationManager::CurrentLocation();
  if (!location) return true;
  const Bounds map = location->MapBounds();
  return point.x >= map.Min().x && point.x <= map.Max().x && point.z >= map.Min().z &&
         point.z <= map.Max().z;
}

bool IsOverWalkableGround(Vec3 point) {
  const std::optional<Vec3> ground = NavMesh::SamplePosition(point, kNavMeshSampleRange);
  return ground && Approximately(ground->x, point.x) && Approximately(ground->z, point.z) &&
         point.y >= ground->y;
}

}  // namespace

void AILootingBehaviour::Describe(Fields<AILootingBehaviour>& fields) {
  AIMainDataBehaviour::Describe(fields);
  AddProvider(fields, "lootingState", &AILootingBehaviour::lootingState);
  AddProvider(fields, "lootingInput", &AILootingBehaviour::lootingInput);
}

void AILootingBehaviour::Init(AIAgent& agent) {
  // A turn to where it already looks lets go of whatever it was aiming at.
  Bot(agent).GetCharacter().RotateToPosition(false, agent.Position() + agent.Object().Forward());
}

void AILootingBehaviour::Tick(AIAgent& agent, float) {
  AIController& bot = Bot(agent);
  AILootingState state = lootingState->GetData(agent);
  if (!HeadForLoot(bot, state.targetLoot) && !HeadForCrate(bot, state.targetLootCrate)) {
    Explore(bot, state.currentExploringPosition);
  }
  lootingState->SetData(agent, state);
}

bool AILootingBehaviour::HeadForLoot(AIController& bot, Ref<Loot>& target) const {
  if (!target || !IsWorthGoingFor(bot, *target)) {
    target = FindLoot(bot, kSearchRange, lootingInput->GetData(bot).loot);
  }
  // Loot that no path reaches is let go, so that the crates and the exploring get their turn.
  if (target && !bot.Motion().MoveTo(target->Position())) target = nullptr;
  return target;
}

bool AILootingBehaviour::HeadForCrate(AIController& bot, Ref<LootCrate>& target) const {
  if (!target || !IsWorthGoingFor(bot, *target)) {
    target = FindLootCrate(bot, kSearchRange, lootingInput->GetData(bot).lootCrates);
  }
  if (!target) return false;

  const Vec3 stand = GetLootBoxHittingPosition(bot, target->Object());
  if (Distance(bot.Position(), stand) < kRotateTowardsTargetRange) {
    bot.GetCharacter().RotateToPosition(false, target->Position());
  }
  if (!bot.Motion().MoveTo(stand)) target = nullptr;
  return target;
}

Loot* AILootingBehaviour::FindLoot(const AIController& bot, float maxRange,
                                   const EntitySnapshot<Loot>& loot) {
  // Loot in the water is left where it lies: the swim there is slow, and loot in the pond drew bot
  // after bot in, each to turn about once one of them had it.
  return Nearest(loot, bot.Position(), maxRange, [&](Loot& item) {
    return IsWorthGoingFor(bot, item) && IsOverWalkableGround(item.Position()) &&
           !Water::Holds(item.Position());
  });
}

LootCrate* AILootingBehaviour::FindLootCrate(const AIController& bot, float maxRange,
                                             const EntitySnapshot<LootCrate>& crates) {
  return Nearest(crates, bot.Position(), maxRange,
                 [&](const LootCrate& crate) { return IsWorthGoingFor(bot, crate); });
}

bool AILootingBehaviour::IsPointVisible(const AIController& bot, Vec3 point) {
  return bot.IsPointVisible(point);
}

Vec3 AILootingBehaviour::GetLootBoxHittingPosition(const AIController& bot,
                                                   const SceneObject& target) {
  const Vec3 crate = target.Position();
  const Vec3 nearSide = crate - Normalized(crate - bot.Position()) * kHittingDistance;
  if (NavMesh::SamplePosition(nearSide, kNavMeshSampleRange)) return nearSide;

  for (int side = kSidesOfCrate - 1; side >= 0; --side) {
    const Vec3 point =
        crate + AngleAxis(360.0f / kSidesOfCrate * side, kUp) * kForward * kHittingDistance;
    if (NavMesh::SamplePosition(point, kNavMeshSampleRange)) return point;
  }
  return nearSide;
}

std::optional<Vec3> AILootingBehaviour::DrawExplorationPoint(KillZoneStage::Circle within) {
  // One in the pond took the bot swimming, where it can fight nobody.
  constexpr float kBody = 0.5f;
  const Vec2 offset = Random::InsideUnitCircle() * within.radius;
  const Vec3 wish = within.center + Vec3(offset.x, 0, offset.y);
  const std::optional<Vec3> ground = NavMesh::SamplePosition(wish, Length(offset));
  if (!ground || !IsOnTheMap(*ground) || Water::Holds(*ground, kBody)) return std::nullopt;
  return ground;
}

void AILootingBehaviour::Explore(const AIController& bot, Vec3& point) {
  // Also anew once the zone nears it or no path leads there: else the bot ran at the edge or froze.
  const bool isSpent = point == kZero || Distance(bot.Position(), point) < kExploredDistance ||
                       !bot.IsFarFromZone(point);
  // In the circle that the stage narrows to: anywhere in the one of the moment, late in a match
  // the edge came near each point soon after it was drawn, and a bot drew one after another and
  // got nowhere.
  const KillZoneStage* stage = bot.ZoneStage();
  if (isSpent && stage) {
    const KillZoneStage::ZoneStageState state = stage->State();
    if (const auto drawn = DrawExplorationPoint({state.targetPosition, state.targetRadius})) {
      point = *drawn;
    }
  }
  if (point != kZero && !bot.Motion().MoveTo(point)) point = kZero;
}

}  // namespace holdout
