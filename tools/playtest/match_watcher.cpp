#include "playtest/match_watcher.h"

#include "bots/brain/ai_controller.h"
#include "bots/scheme/sm_nodes.h"
#include "characters/character.h"
#include "characters/health/character_health.h"
#include "characters/motion/character_motion.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/crates/loot_crate_trigger_opener.h"
#include "combat/weapons/weapon.h"
#include "core/entities/entity_container.h"
#include "engine/system/app_state.h"
#include "match/air_drops/location_air_drop.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/local_room.h"
#include "match/world/shore.h"
#include "match/zone/kill_zone_controller.h"
#include "playtest/driver.h"

namespace holdout {
namespace {

constexpr float kTimeToFindAWeapon = 45;
/// Wider than a bot's swing from one side of a pillar to the other and back.
constexpr float kRestingRadius = 2;
constexpr std::uint64_t kDigestPrime = 1099511628211u;

bool IsOpeningACrate(const Character& character) {
  for (const LootCrate* crate : AppState<EntityContainer<LootCrate>>().Entities()) {
    const LootCrateTriggerOpener* opener = crate ? crate->GetLootCrateTriggerOpener() : nullptr;
    if (opener && opener->OpeningCharacter() == &character) return true;
  }
  return false;
}

/// Where nobody may stand: beyond the shallows or off the map.
bool IsAtSea(Vec3 point) {
  const Location& map = *LocationManager::CurrentLocation();
  const Shore* shore = map.GetComponentInChildren<Shore>();
  return !map.IsOnMap(point) || (shore && !shore->IsAshore(point));
}

bool IsKilledByZone(const Character& character) {
  const KillZoneController& zone = *LocationManager::CurrentLocation()->GetKillZoneController();
  return !character.GetCharacterHealth().HittedByTarget() &&
         !zone.IsPositionInZone(character.Position());
}

}  // namespace

MatchWatcher::MatchWatcher(LocalRoom& room) : room(room), playersAtStart(room.CharactersCount()) {
  record.place = 1;
}

void MatchWatcher::Observe() {
  ++frames;
  if (!room) return;
  record.kills = room->PlayerFragsCount();
  if (room->IsFinished()) return;
  NoteLandings();

  for (Character* character : room->Characters()) {
    Fighter& fighter = FighterOf(*character);
    NoteSea(fighter, *character);
    if (!character->IsAI() || character->IsDead() || character->Info().InAir()) continue;
    NoteWeapon(fighter, *character);
    NoteStall(fighter, *character);
  }
}

MatchWatcher::Fighter& MatchWatcher::FighterOf(Character& character) {
  const auto [entry, isNew] = fighters.try_emplace(character.Id());
  if (isNew) {
    entry->second.number = static_cast<int>(fighters.size());
    character.OnDeadStateChanged.Subscribe(this, &MatchWatcher::NoteDeath);
  }
  return entry->second;
}

void MatchWatcher::NoteWeapon(Fighter& fighter, const Character& bot) {
  const Weapon* weapon = bot.HeldWeapon();
  if (weapon && weapon->GetWeaponType() != WeaponType::None) fighter.hasHeldWeapon = true;
  fighter.timeOnGround += Driver::kFrameTime;
  if (fighter.isVeteran || fighter.timeOnGround < kTimeToFindAWeapon) return;

  fighter.isVeteran = true;
  ++veterans;
  if (fighter.hasHeldWeapon) ++armedVeterans;
  record.botsArmed = static_cast<float>(armedVeterans) / veterans;
}

void MatchWatcher::NoteStall(Fighter& fighter, const Character& bot) {
  if (Distance(bot.Position(), fighter.restingPlace) > kRestingRadius ||
      bot.GetCharacterMotion().IsInBattle() || IsOpeningACrate(bot)) {
    fighter.restingPlace = bot.Position();
    fighter.restingTime = 0;
    return;
  }
  fighter.restingTime += Driver::kFrameTime;
  if (fighter.restingTime <= record.longestStall) return;
  record.longestStall = fighter.restingTime;
  record.longestStallAt = fighter.restingPlace;
  record.longestStallBot = bot.GetNickname();
  const AIController* brain = bot.GetComponent<AIController>();
  const SMLogicNode* state = brain ? brain->GetCurrentLogicNode() : nullptr;
  record.longestStallState = state ? state->Name() : "";
}

void MatchWatcher::NoteSea(Fighter& fighter, const Character& character) {
  if (character.IsDead() || character.Info().InAir()) return;
  const bool isAtSea = IsAtSea(character.Position());
  if (isAtSea) record.seaWalkedSeconds += Driver::kFrameTime;
  if (!fighter.hasLanded && isAtSea && character.IsAI()) ++record.livesAtSea;
  fighter.hasLanded = true;
}

void MatchWatcher::NoteLandings() {
  const Location& map = *LocationManager::CurrentLocation();
  for (const LocationAirDrop* crate : airDrops.Entities()) {
    if (!crate || crate->IsFlying() || !landedAirDrops.insert(crate->Id()).second) continue;
    ++record.crates;
    const Vec3 at = crate->Position();
    if (!map.GetKillZoneController()->IsPositionInZone(at) || !map.IsOnMap(at)) {
      ++record.cratesAstray;
    }
  }
}

void MatchWatcher::NoteDeath(Character& character, bool isDead) {
  if (!isDead) return;
  if (character.IsLocalPlayer()) record.place = playersAtStart - record.deaths;
  ++record.deaths;
  if (IsKilledByZone(character)) ++record.zoneDeaths;
  record.seconds = frames * Driver::kFrameTime;
  for (const int value : {FighterOf(character).number, frames}) {
    record.digest = (record.digest ^ value) * kDigestPrime;
  }
}

}  // namespace holdout
