#pragma once

#include "characters/character.h"
#include "match/room/local_room.h"
#include "support/test_game.h"

namespace holdout {

class KillZoneController;
class Location;

struct MatchOptions {
  /// The world's x and z.
  Vec3 dropPoint = kZero;
  /// Otherwise the player is left at the top of the drop.
  bool landed = true;
  /// Otherwise no bot joins but those that the test adds, and the zone stands still.
  bool live = false;
};

/// The real game, taken past the menu and the lobby straight into a match on the island.
///
///     TestMatch match;                                       // Alone, on the ground.
///     TestMatch match({.landed = false, .live = true});      // As a player would find it.
class TestMatch : public TestGame {
 public:
  explicit TestMatch(MatchOptions match = {}, DriverOptions options = {});

  /// From the main menu; the constructor has done it once.
  void Enter(MatchOptions match = {});
  void WaitForLanding();

  static LocalRoom& Room();
  static Location& Map();
  static KillZoneController& Zone();

  /// An unarmed bot on the ground. Unless it `thinks`, it stands still.
  Character& AddBot(Vec3 position, bool thinks = false,
                    CharacterType type = CharacterType::Soldier);
  /// Puts a character that has landed somewhere else.
  void Teleport(Character& character, Vec3 position);
  /// With nobody to credit, unless a killer is given.
  void Kill(Character& victim, Character* killer = nullptr);

  Ref<Character> player;
};

/// From the main menu's play button to the fighter in the air, by clicks, as a player does it.
void DropIn(TestGame& game);
/// Drops in, falls dead at once, and claims the rewards back to the main menu.
void PlayAShortMatch(TestGame& game);

}  // namespace holdout
