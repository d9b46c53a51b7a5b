#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/entities/entity_container.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace holdout {

class Character;
class LocalRoom;
class LocationAirDrop;

/// How a match went.
struct MatchRecord {
  float seconds = 0;  ///< From the drop to the last death.
  int place = 0;
  int kills = 0;
  int deaths = 0;
  int zoneDeaths = 0;
  /// Of the bots alive 45 s after landing, the share that has held a weapon.
  float botsArmed = 1;
  /// The longest that a landed bot, neither fighting nor opening a crate, stayed within two units
  /// of where it stopped, and where that was, who stood there and in which state of mind.
  float longestStall = 0;
  Vec3 longestStallAt = kZero;
  std::string longestStallBot;
  std::string longestStallState;
  /// Air drops that came down, and of those the ones that landed outside the circle or off the map.
  int crates = 0;
  int cratesAstray = 0;
  /// Of who died in which frame: equal for two runs of the same match.
  std::uint64_t digest = 0;
  /// Bot lives that began, on the ground, out at sea or off the map; and the seconds that landed
  /// fighters, added up, stood or ran there.
  int livesAtSea = 0;
  float seaWalkedSeconds = 0;
};

/// Keeps the record of one match. Make it at the drop.
class MatchWatcher final : public Tracked {
 public:
  explicit MatchWatcher(LocalRoom& room);

  /// After each frame.
  void Observe();
  const MatchRecord& Record() const { return record; }

 private:
  struct Fighter {
    int number = 0;  ///< In the order of joining.
    float timeOnGround = 0;
    bool hasHeldWeapon = false;
    bool isVeteran = false;
    Vec3 restingPlace = kZero;
    float restingTime = 0;
    bool hasLanded = false;
  };

  Fighter& FighterOf(Character& character);
  void NoteWeapon(Fighter& fighter, const Character& bot);
  void NoteStall(Fighter& fighter, const Character& bot);
  void NoteDeath(Character& character, bool isDead);
  void NoteLandings();
  void NoteSea(Fighter& fighter, const Character& character);

  Ref<LocalRoom> room;
  MatchRecord record;
  std::map<int, Fighter> fighters;  ///< By the character's id.
  EntityContainer<LocationAirDrop> airDrops;
  std::set<int> landedAirDrops;  ///< By the id.
  int frames = 0;
  int playersAtStart = 0;
  int veterans = 0;
  int armedVeterans = 0;
};

}  // namespace holdout
