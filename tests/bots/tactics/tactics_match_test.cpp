/*
 * Plays a whole match of bots, from the plane to the last survivor, and checks that the behaviours
 * show up together. In each frame the spawner sets up those that have jumped, then a watcher notes
 * what each enabled bot is doing. The notes are sets of bot ids, so a deed repeated over many
 * frames counts once for a bot. The limits at the end are loose, as a match does not run the same
 * way twice.
 */
#include <map>
#include <set>

#include "bots/tactics/ai_handler.h"
#include "bots/tactics/escaper.h"
#include "bots/tactics/tactics_spawner.h"
#include "bots/tactics/zone_checker.h"
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/weapons/weapon.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/plane/air_plane.h"
#include "match/plane/air_plane_spawner.h"
#include "match/room/auto_characters_spawner.h"
#include "match/zone/kill_zone_controller.h"
#include "playtest/match_watcher.h"
#include "support/test_match.h"

namespace holdout {
namespace {

constexpr int kBots = 16;
/// The zone closes in a little under five minutes.
constexpr float kLongestMatch = 360;

/// What the bots of one match were seen to do, each counted once for each bot.
struct Deeds {
  std::set<int> glided, landed, armed, healed, fled, keptToTheZone, kills;
  int cratesOpened = 0;
};

// Judges deeds from outside, by comparing what the bots show from frame to frame. It keeps a
// reference to the spawner, which must outlive it.
class DeedWatcher {
 public:
  explicit DeedWatcher(const TacticsSpawner& spawner) : spawner(spawner) {}

  void Observe() {
    for (const AiHandler* handler : spawner.Bots()) {
      // Handlers of bots that are gone read as null, and those of the dead are disabled; neither
      // has anything more to show.
      if (handler && handler->IsEnabled()) Observe(*handler);
    }
    // Searching the whole scene for crates is costly, and opened ones can wait a second to be
    // counted.
    if (++frames % Driver::kFramesPerSecond == 0) CountOpenedCrates();
  }
  const Deeds& Seen() const { return deeds; }

 private:
  void Observe(const AiHandler& handler) {
    const Character& bot = handler.GetCharacter();
    const int id = bot.Id();
    if (bot.GetLocation() == Character::LocationType::Air) deeds.glided.insert(id);
    // Needs an earlier glide, because a bot still aboard the plane may not be in the air either
    // and would pass for landed.
    if (deeds.glided.contains(id) && !bot.Info().InAir()) deeds.landed.insert(id);
    const Weapon* weapon = bot.HeldWeapon();
    if (weapon && weapon->GetWeaponType() != WeaponType::None) deeds.armed.insert(id);
    if (bot.FragsCount() > 0) deeds.kills.insert(id);

    const float wellbeing = bot.GetCharacterHealth().CurrentHealth() +
                            Ref(bot.GetComponent<CharacterShield>())->CurrentShield();
    // A supply takes effect as its cast ends.
    const bool isCasting = bot.Info().characterSupplyHandler->SupplyIsActivating();
    // On first sight this stores the present state and there is nothing to compare; afterwards it
    // gives the state of the frame before.
    const auto [last, isNew] = wellbeings.try_emplace(id, Wellbeing{wellbeing, isCasting});
    // A rise from 60 to 85 counts if a supply was being cast in the frame before. The present cast
    // will not do, as it may be over by the time the rise shows.
    if (!isNew && wellbeing > last->second.amount && last->second.wasCasting) {
      deeds.healed.insert(id);
    }
    last->second = {wellbeing, isCasting};

    if (handler.Tactic<Escaper>().WalkTarget() != kZero) deeds.fled.insert(id);
    if (handler.Tactic<ZoneChecker>().WalkTarget() != kZero || handler.InZone()) {
      deeds.keptToTheZone.insert(id);
    }
  }

  void CountOpenedCrates() {
    const auto crates = Scenes::FindAll<LootCrate>();
    // Keeps the highest count seen, so the figure does not drop if opened crates leave the scene.
    deeds.cratesOpened = std::max(
        deeds.cratesOpened, static_cast<int>(std::ranges::count_if(crates, &LootCrate::IsOpened)));
  }

  struct Wellbeing {
    float amount = 0;  ///< Health and shield.
    bool wasCasting = false;
  };

  const TacticsSpawner& spawner;
  Deeds deeds;
  std::map<int, Wellbeing> wellbeings;  ///< By the bot's id.
  int frames = 0;
};

int CountAlive(const TacticsSpawner& spawner) {
  return static_cast<int>(std::ranges::count_if(spawner.Bots(), [](const AiHandler* handler) {
    return handler && !handler->GetCharacter().IsDead();
  }));
}

TEST(TacticsMatch, BotsFromThePlaneLootFightHealFleeAndKeepToTheZoneUntilOneIsLeft) {
  TestMatch match({.landed = false});
  // The player watches.
  match.Kill(*match.player);
  LocalRoom& room = match.Room();
  // The dead player must be out of the room before the bots board, so that those left are the bots
  // alone.
  ASSERT_TRUE(match.WaitUntil([&] { return room.Characters().empty(); }));
  room.GetAutoCharactersSpawner()->SetCharactersCount(kBots);
  match.Zone().SetEnabled(true);

  TacticsSpawner spawner;
  for (int i = 0; i < kBots; ++i) spawner.Board();
  match.Map().StartPlayersFlight();
  // Reads as null once the plane is gone, which is how its departure is noticed.
  const Ref plane = match.Map().GetAirPlaneSpawner()->GetAirPlane();

  MatchWatcher record(room);
  DeedWatcher deeds(spawner);
  bool isPlaneGone = false;
  int survivors = -1;
  const bool isOver = match.WaitUntil(
      [&] {
        spawner.Tend();
        record.Observe();
        deeds.Observe();
        const LocalRoom* live = GameManager::Instance().Room();
        // Updated only while the match is on, so that a plane cleared away with the room does not
        // count as having left.
        if (live && !live->IsFinished()) isPlaneGone = !plane;
        // Counted once, in the first frame that finds the match finished; -1 marks that this has
        // not happened yet.
        if (live && live->IsFinished() && survivors < 0) survivors = CountAlive(spawner);
        return !live;
      },
      kLongestMatch);
  ASSERT_TRUE(isOver);

  const Deeds& seen = deeds.Seen();
  const MatchRecord& result = record.Record();
  SCOPED_TRACE(fmt::format(
      "crates {}, armed {}, killers {}, healed {}, fled {}, in the zone {}, zone deaths {}, "
      "stall {:.0f} s, {:.0f} s",
      seen.cratesOpened, seen.armed.size(), seen.kills.size(), seen.healed.size(), seen.fled.size(),
      seen.keptToTheZone.size(), result.zoneDeaths, result.longestStall, result.seconds));
  EXPECT_TRUE(isPlaneGone);
  EXPECT_EQ(seen.glided.size(), kBots);
  EXPECT_EQ(seen.landed.size(), kBots);
  // 12 of the 16.
  EXPECT_GE(seen.armed.size(), kBots * 3 / 4);
  EXPECT_GE(seen.cratesOpened, 5);
  EXPECT_GE(seen.kills.size(), 4u);
  EXPECT_GE(seen.healed.size(), 2u);
  EXPECT_GE(seen.fled.size(), 2u);
  EXPECT_GE(seen.keptToTheZone.size(), 1u);

  // None when the last two die together.
  EXPECT_LE(survivors, 1);
  // Whole-number division: of 15 deaths, at most 3 may be the zone's.
  EXPECT_LE(result.zoneDeaths, result.deaths / 4);
  EXPECT_LT(result.longestStall, 15);
}

}  // namespace
}  // namespace holdout
