/*
 * Measures one match from the outside, frame by frame, and sums it up in a MatchRecord. Observe
 * counts the frame, looks for air drops that have come down, then goes over the room's characters.
 * A character's first look-up creates its Fighter and subscribes to its death, so deaths arrive as
 * events rather than by polling. Time is counted in frames, never read from a clock, so Observe
 * has to run exactly once per frame. Stalls are judged by the smallest circle round a bot's recent
 * places, seen from above.
 */
#include "playtest/match_watcher.h"

#include <algorithm>
#include <random>
#include <vector>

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
/// Of a place on a circle's edge, as the sums leave it.
constexpr float kOnTheEdge = 1e-3f;
constexpr std::uint64_t kDigestPrime = 1099511628211u;

bool IsOpeningACrate(const Character& character) {
  for (const LootCrate* crate : AppState<EntityContainer<LootCrate>>().Entities()) {
    const LootCrateTriggerOpener* opener = crate ? crate->GetLootCrateTriggerOpener() : nullptr;
    if (opener && opener->OpeningCharacter() == &character) return true;
  }
  return false;
}

struct Circle {
  Vec2 centre{0, 0};
  float radius = 0;

  // The slack matters because a circle built through points may, after rounding, miss those same
  // points by a hair; they would then count as outside and the circle would be worked out again.
  bool Holds(Vec2 point) const { return Length(point - centre) <= radius + kOnTheEdge; }
};

Circle CircleThrough(Vec2 a, Vec2 b) { return {(a + b) * 0.5f, Length(a - b) * 0.5f}; }

Circle CircleThrough(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ab = b - a;
  const Vec2 ac = c - a;
  const float cross = ab.x * ac.y - ab.y * ac.x;
  // In a line, the two farthest apart make the circle.
  if (std::abs(cross) < 1e-6f) {
    Circle widest = CircleThrough(a, b);
    for (const Circle& other : {CircleThrough(a, c), CircleThrough(b, c)}) {
      if (other.radius > widest.radius) widest = other;
    }
    return widest;
  }
  // The centre is found relative to `a`, as the point equally far from all three. For a (0, 0), b
  // (2, 0) and c (0, 2), cross is 4 and d is 8, so the offset is (1, 1) and the radius about 1.41.
  // The test above keeps d away from zero.
  const float d = 2 * cross;
  const Vec2 offset{(ac.y * SqrLength(ab) - ab.y * SqrLength(ac)) / d,
                    (ab.x * SqrLength(ac) - ac.x * SqrLength(ab)) / d};
  return {a + offset, Length(offset)};
}

/// The smallest circle round all the points. They come shuffled by a generator of the watcher's
/// own, which leaves the match's draws alone: in the order walked, each place lies outside the
/// circle round those before it, and the search would take the cube of their number.
Circle SmallestCircle(std::vector<Vec2> points) {
  // Seeded by the number of points alone, so the same points give the same order, and the same
  // circle, in each run. There must be at least one point, as `front` is read below.
  std::minstd_rand shuffler(static_cast<unsigned>(points.size()));
  std::ranges::shuffle(points, shuffler);
  Circle circle{points.front(), 0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (circle.Holds(points[i])) continue;
    // A point outside the circle round those before it must lie on the edge of the new one. So the
    // search starts again from that point alone, grows through pairs with an earlier point j, and
    // takes a third point k only where the pair's circle leaves one out.
    circle = {points[i], 0};
    for (std::size_t j = 0; j < i; ++j) {
      if (circle.Holds(points[j])) continue;
      circle = CircleThrough(points[i], points[j]);
      for (std::size_t k = 0; k < j; ++k) {
        if (!circle.Holds(points[k])) circle = CircleThrough(points[i], points[j], points[k]);
      }
    }
  }
  return circle;
}

// Seen from above: height is dropped, so a bot that only goes up or down counts as staying in
// place.
Vec2 Ground(Vec3 position) { return {position.x, position.z}; }

template <typename Sightings>
Circle CircleFrom(const Sightings& sightings, std::size_t first) {
  // `first` must be below the number of sightings, or there would be no point to build a circle
  // from.
  std::vector<Vec2> points;
  for (std::size_t i = first; i < sightings.size(); ++i) {
    points.push_back(Ground(sightings[i].position));
  }
  return SmallestCircle(std::move(points));
}

/// Drops the earliest places until the rest fit in the resting radius; returns the circle round
/// them. Dropping a place only ever shrinks the circle, so the first to keep is found by halving.
template <typename Sightings>
Circle LetGoOfWhatDoesNotFit(Sightings& sightings) {
  Circle circle = CircleFrom(sightings, 0);
  if (circle.radius <= kRestingRadius) return circle;
  // Throughout the loop, the places from `tooWide` on do not fit and those from `fits` on do; the
  // last place alone has radius 0. With five places, `middle` is 2; if that is too wide, 3 is
  // tried, and if 3 fits, the first three places go.
  std::size_t tooWide = 0;
  std::size_t fits = sightings.size() - 1;
  circle = CircleFrom(sightings, fits);
  while (fits - tooWide > 1) {
    const std::size_t middle = (tooWide + fits) / 2;
    const Circle tried = CircleFrom(sightings, middle);
    if (tried.radius > kRestingRadius) {
      tooWide = middle;
    } else {
      fits = middle;
      circle = tried;
    }
  }
  sightings.erase(sightings.begin(), sightings.begin() + static_cast<std::ptrdiff_t>(fits));
  return circle;
}

/// Where nobody may stand: beyond the shallows or off the map.
bool IsAtSea(Vec3 point) {
  const Location& map = *LocationManager::CurrentLocation();
  const Shore* shore = map.GetComponentInChildren<Shore>();
  return !map.IsOnMap(point) || (shore && !shore->IsAshore(point));
}

// The cause is inferred, not reported: both signs must hold at the moment of death, so a character
// that dies outside the zone with HittedByTarget set is not counted.
bool IsKilledByZone(const Character& character) {
  const KillZoneController& zone = *LocationManager::CurrentLocation()->GetKillZoneController();
  return !character.GetCharacterHealth().HittedByTarget() &&
         !zone.IsPositionInZone(character.Position());
}

}  // namespace

// The head count is taken once, here, and places are worked out from it. First place stands unless
// the local player dies.
MatchWatcher::MatchWatcher(LocalRoom& room) : room(room), playersAtStart(room.CharactersCount()) {
  record.place = 1;
}

void MatchWatcher::Observe() {
  ++frames;
  if (!room) return;
  // Read before the check for the end, so that kills from the frame that finished the match are
  // still counted.
  record.kills = room->PlayerFragsCount();
  if (room->IsFinished()) return;
  NoteLandings();

  for (Character* character : room->Characters()) {
    Fighter& fighter = FighterOf(*character);
    // Comes before the filter below because the human's time at sea counts too, while weapons and
    // stalls concern only living bots on the ground.
    NoteSea(fighter, *character);
    if (!character->IsAI() || character->IsDead() || character->Info().InAir()) continue;
    NoteWeapon(fighter, *character);
    NoteStall(fighter, *character);
  }
}

MatchWatcher::Fighter& MatchWatcher::FighterOf(Character& character) {
  const auto [entry, isNew] = fighters.try_emplace(character.Id());
  if (isNew) {
    // The size already includes the new entry, so numbers start at 1. Subscribing only for a new
    // entry keeps a death from being noted twice.
    entry->second.number = static_cast<int>(fighters.size());
    character.OnDeadStateChanged.Subscribe(this, &MatchWatcher::NoteDeath);
  }
  return entry->second;
}

void MatchWatcher::NoteWeapon(Fighter& fighter, const Character& bot) {
  const Weapon* weapon = bot.HeldWeapon();
  if (weapon && weapon->GetWeaponType() != WeaponType::None) fighter.hasHeldWeapon = true;
  fighter.timeOnGround += Driver::kFrameTime;
  // Each bot is counted once, in the frame its time on the ground reaches the limit. A weapon
  // picked up in that very frame still counts, one found later does not. With eight veterans, six
  // of them armed, the share is 0.75.
  if (fighter.isVeteran || fighter.timeOnGround < kTimeToFindAWeapon) return;

  fighter.isVeteran = true;
  ++veterans;
  if (fighter.hasHeldWeapon) ++armedVeterans;
  record.botsArmed = static_cast<float>(armedVeterans) / veterans;
}

void MatchWatcher::NoteStall(Fighter& fighter, const Character& bot) {
  std::deque<Sighting>& resting = fighter.resting;
  // The old circle stays behind but does no harm: the next sighting is then the only one, which
  // forces a new circle below.
  if (bot.GetCharacterMotion().IsInBattle() || IsOpeningACrate(bot)) return resting.clear();
  resting.push_back({frames * Driver::kFrameTime, bot.Position()});
  // A place inside the circle round the others leaves that circle the smallest.
  const Circle was{fighter.restingCentre, fighter.restingRadius};
  if (resting.size() == 1 || !was.Holds(Ground(resting.back().position))) {
    const Circle now = LetGoOfWhatDoesNotFit(resting);
    fighter.restingCentre = now.centre;
    fighter.restingRadius = now.radius;
  }
  // The latest sighting always survives the trimming, so both ends exist. Resting from second 10
  // to second 25 gives 15; a single sighting gives 0 and sets no record.
  const float restingTime = resting.back().time - resting.front().time;
  if (restingTime <= record.longestStall) return;
  record.longestStall = restingTime;
  record.longestStallAt = resting.front().position;
  record.longestStallBot = bot.GetNickname();
  // Taken anew in each frame that lengthens the record, so what remains is the state at the
  // stall's end.
  const AIController* brain = bot.GetComponent<AIController>();
  const SMLogicNode* state = brain ? brain->GetCurrentLogicNode() : nullptr;
  record.longestStallState = state ? state->Name() : "";
}

void MatchWatcher::NoteSea(Fighter& fighter, const Character& character) {
  if (character.IsDead() || character.Info().InAir()) return;
  const bool isAtSea = IsAtSea(character.Position());
  if (isAtSea) record.seaWalkedSeconds += Driver::kFrameTime;
  // Must be tested before `hasLanded` is set: only a bot's first frame on the ground tells whether
  // it began at sea.
  if (!fighter.hasLanded && isAtSea && character.IsAI()) ++record.livesAtSea;
  fighter.hasLanded = true;
}

void MatchWatcher::NoteLandings() {
  const Location& map = *LocationManager::CurrentLocation();
  for (const LocationAirDrop* crate : airDrops.Entities()) {
    // The insertion comes last on purpose: a crate still flying must not be remembered, or its
    // landing would be passed over.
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
  // Uses the deaths before this one, so it must precede the increment. With 20 at the start and 4
  // already dead, the local player comes 16th.
  if (character.IsLocalPlayer()) record.place = playersAtStart - record.deaths;
  ++record.deaths;
  if (IsKilledByZone(character)) ++record.zoneDeaths;
  record.seconds = frames * Driver::kFrameTime;
  // Each step multiplies what came before, so the order of deaths shapes the digest as well as who
  // died and when. Overflow just wraps, the type being unsigned.
  for (const int value : {FighterOf(character).number, frames}) {
    record.digest = (record.digest ^ value) * kDigestPrime;
  }
}

}  // namespace holdout
