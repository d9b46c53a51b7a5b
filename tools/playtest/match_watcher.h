#pragma once

#include <cstdint>
#include <deque>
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
  /// The longest that the places of a landed bot, neither fighting nor opening a crate, all lay
  /// within two units of one point, however it moved about among them; where that began, who it
  /// was and in which state of mind it ended.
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
  struct Sighting {
    float time = 0;  ///< Since the drop.
    Vec3 position = kZero;
  };
  struct Fighter {
    int number = 0;  ///< In the order of joining.
    float timeOnGround = 0;
    bool hasHeldWeapon = false;
    bool isVeteran = false;
    /// Where it has been since it last left a circle of the resting radius, in order.
    std::deque<Sighting> resting;
    /// The smallest circle round those places.
    Vec2 restingCentre{0, 0};
    float restingRadius = 0;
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
