#include "bots/brain/ai_controller.h"

#include "bots/behaviours/ai_fight_settings.h"
#include "bots/motion/ai_motion.h"
#include "bots/motion/marksmanship.h"
#include "bots/scheme/sm_scheme.h"
#include "characters/air/character_air_controller.h"
#include "characters/buffs/character_in_water.h"
#include "characters/character.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

namespace {

/// Units beyond the band along the edge of the zone.
constexpr float kEscapeDepth = 4;

}  // namespace

void AIController::Describe(Fields<AIController>& fields) {
  AIAgent::Describe(fields);
  fields.Add("figntSettingsSuper", &AIController::figntSettingsSuper).Required();
  fields.Add("attackPlayerNodeName", &AIController::attackPlayerNodeName);
}

Character* AIController::Player() {
  const LocalRoom* room = GameManager::Instance().Room();
  return room ? room->Player().GetCharacter() : nullptr;
}

void AIController::Init() {
  AIAgent::Init();
  character = GetComponent<Character>();
  motion = GetComponent<AiMotion>();
  perception.emplace(*character);
  airController = character->GetCharacterAirController();
  swim = GetComponent<CharacterInWater>();
  const Location* location = LocationManager::CurrentLocation();
  killZone = location ? location->GetKillZoneController() : nullptr;
  // The start node ran before any of this was known, so what it noted does not count.
  SetupData();
}

void AIController::OnUpdate() {
  if (!Scheme() || !character || character->IsDead()) return SetEnabled(false);
  AIAgent::OnUpdate();
}

void AIController::AttackPlayer() {
  if (Scheme()) Scheme()->SetCurrentNode(attackPlayerNodeName, *this);
}

const KillZoneStage* AIController::ZoneStage() const {
  return killZone ? killZone->CurrentZoneStage() : nullptr;
}

bool AIController::IsFarFromZone(Vec3 position) const {
  return !killZone || killZone->IsPositionFarFromZone(position);
}

bool AIController::IsDeepInZone(Vec3 position) const {
  const KillZoneStage* stage = ZoneStage();
  if (!stage) return IsFarFromZone(position);
  // A point lies so much deeper when the point so much further out is still well inside. Near the
  // middle it is less, so that a small circle keeps a middle to run to.
  const Vec3 fromCentre = Flat(position - stage->CurrentPosition());
  const float depth = std::min(kEscapeDepth, Length(fromCentre));
  return IsFarFromZone(position + Normalized(fromCentre) * depth);
}

Vec3 AIController::WellInsideZone(Vec3 position) const {
  const KillZoneStage* stage = ZoneStage();
  if (!stage || IsDeepInZone(position)) return position;
  constexpr float kStep = 1;
  const Vec3 centre{stage->CurrentPosition().x, position.y, stage->CurrentPosition().z};
  const Vec3 inwards = Normalized(centre - position);
  for (float walked = kStep; walked < Distance(position, centre); walked += kStep) {
    const Vec3 point = position + inwards * walked;
    if (IsDeepInZone(point)) return point;
  }
  return centre;
}

bool AIController::IsPointVisible(Vec3 point) const {
  return IsLineOfFireClear(character->CenterPosition(), point - Position());
}

}  // namespace holdout
