/*
 * Replaces bots as characters leave the match, until its quota is used up. A removal lowers the
 * quota and may start a delay timer; when that runs out, Respawn adds one bot near the main
 * character or on the zone's edge, then tries to start the next delay. Initialize must come first,
 * because the other steps read the room. Places off screen are used only once
 * CalculateCharacterScreenBounds has measured the view.
 */
#include "match/room/auto_characters_spawner.h"

#include "characters/character.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/location/spawn_points.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

namespace {

/// A bot on the zone's edge appears at least this far from the player.
constexpr float kZoneEdgeClearance = 20;

// Uses the stage's present circle, so the place follows the zone as it changes. It needs a current
// map and a current stage.
Vec3 PointOnZoneEdge() {
  const KillZoneController& zone =
      *Ref(LocationManager::CurrentLocation())->GetKillZoneController();
  const KillZoneStage& stage = *zone.CurrentZoneStage();
  return stage.CurrentPosition() + RandomPointAt(stage.CurrentRadius());
}

/// The x and z of the ground that shows at a point of the viewport.
Vec2 GroundAt(const Camera& camera, Vec2 viewportPoint) {
  const Ray ray = camera.ViewportPointToRay(viewportPoint);
  // A ray that misses the plane counts as distance 0, which gives the x and z of the ray's own
  // origin.
  const Vec3 ground = ray.GetPoint(Plane{}.Raycast(ray).value_or(0));
  return {ground.x, ground.z};
}

}  // namespace

void AutoCharactersSpawner::Describe(Fields<AutoCharactersSpawner>& fields) {
  fields.Add("maxAICharactersCount", &AutoCharactersSpawner::maxAICharactersCount);
  fields.Add("maxCharactersCount", &AutoCharactersSpawner::maxCharactersCount);
  fields.Add("delayBeforeNextAISpawn", &AutoCharactersSpawner::delayBeforeNextAISpawn);
  fields.Add("minSpawnDistance", &AutoCharactersSpawner::minSpawnDistance);
  fields.Add("maxSpawnDistance", &AutoCharactersSpawner::maxSpawnDistance);
}

void AutoCharactersSpawner::Initialize(LocalRoom& room) {
  charactersCount = maxCharactersCount;
  currentRoom = room;
}

void AutoCharactersSpawner::OnUpdate() {
  if (aiSpawnTimer) aiSpawnTimer->CustomUpdate(Time::Delta());
}

// The quota falls with each loss, so replacements run out. From a quota of 30 with 10 kept
// present, 20 losses bring it down to 10, and nobody more is added.
void AutoCharactersSpawner::RemoveCharacter(Character&) {
  --charactersCount;
  TrySpawnAICharacter();
}

bool AutoCharactersSpawner::IsEveryoneSpawned() const {
  // Bots still pending are not in the list yet; without them the quota could be overrun.
  return std::ssize(currentRoom->Characters()) + currentRoom->PendingAICount() >= charactersCount;
}

void AutoCharactersSpawner::TrySpawnAICharacter() {
  if (std::ssize(currentRoom->Player().AICharacters()) >= maxAICharactersCount) return;
  // A timer that is already set stands for the next bot, so there is only one delay at a time.
  if (IsEveryoneSpawned() || aiSpawnTimer) return;
  aiSpawnTimer.emplace(delayBeforeNextAISpawn).Activate([this] { Respawn(); });
}

void AutoCharactersSpawner::Respawn() {
  aiSpawnTimer.reset();
  // The match may have ended during the delay.
  if (currentRoom->IsFinished()) return;

  Character* mainCharacter = PickMainCharacter();
  const CharacterType type = LocalRoom::RandomBotType();
  currentRoom->SpawnCharacter(type, true, GetSpawnedPostion(mainCharacter), nullptr,
                              CharacterLocationType::Location, true);
  // Goes on filling up one bot per delay; this works only because the timer was cleared above.
  TrySpawnAICharacter();
}

// Prefers the player's own character, then a random one of the player's bots, and gives null when
// there are neither.
Character* AutoCharactersSpawner::PickMainCharacter() const {
  const LocalPlayer& player = currentRoom->Player();
  if (Character* human = player.GetCharacter()) return human;
  return player.AICharacters().empty() ? nullptr : Random::Pick(player.AICharacters()).Get();
}

// Chooses about evenly between a place off screen and the zone's edge, but takes the edge while
// the view is unmeasured. The reach is drawn once for all candidates and multiplied by the held
// weapon's zoom, so a zoom of 2 doubles the distance.
Vec3 AutoCharactersSpawner::GetSpawnedPostion(Character* mainCharacter) const {
  if (mainCharacter == nullptr) return DrawSpawnPoint(PointOnZoneEdge);

  const Vec3 center = mainCharacter->Position();
  const float reach = Random::Range(minSpawnDistance, maxSpawnDistance);
  if (Random::Value() > 0.5f && worldPointsFromScreen) {
    const Weapon* weapon = mainCharacter->HeldWeapon();
    const float zoom = weapon != nullptr ? weapon->Zoom() : 1;
    return DrawSpawnPoint([&] { return PointOffScreen(center, reach * zoom); });
  }
  // This test replaces DrawSpawnPoint's default, so it has to ask for walkable ground itself. If
  // no candidate passes, the last one drawn is still used.
  return DrawSpawnPoint(PointOnZoneEdge, [&](Vec3 point) {
    return Distance(point, center) > kZoneEdgeClearance && IsNearWalkableGround(point);
  });
}

// Goes to the near or far edge of the view, scaled by reach. With bottomLeft (-8, -5), topLeft
// (-12, 7) and a reach of 1.5, the left side gives an x offset between -6 and 0 and a z offset of
// -7.5 or 10.5.
Vec3 AutoCharactersSpawner::PointOffScreen(Vec3 center, float reach) const {
  const ScreenCorners& corners = *worldPointsFromScreen;
  const Vec2 side = Random::Value() < 0.5f ? corners.topLeft - corners.bottomLeft
                                           : corners.topRight - corners.bottomRight;
  const float across = Random::Value() * side.x;
  const float along = Random::Value() < 0.5f ? corners.bottomLeft.y : corners.topLeft.y;
  return Flat(center) + Vec3{across, 0, along} * reach;
}

// Measures the view once; later calls change nothing. The corners are kept relative to the middle
// of the view, so they can be laid round any character's position.
void AutoCharactersSpawner::CalculateCharacterScreenBounds() {
  if (worldPointsFromScreen) return;
  const Camera& camera = GameManager::Instance().CameraInstance();
  const Vec2 center = GroundAt(camera, {0.5f, 0.5f});
  worldPointsFromScreen = ScreenCorners{
      .bottomLeft = GroundAt(camera, {0, 0}) - center,
      .bottomRight = GroundAt(camera, {1, 0}) - center,
      .topLeft = GroundAt(camera, {0, 1}) - center,
      .topRight = GroundAt(camera, {1, 1}) - center,
  };
}

}  // namespace holdout
