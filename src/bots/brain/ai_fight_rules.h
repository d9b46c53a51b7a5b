#pragma once

#include "bots/brain/ai_data.h"

namespace holdout {

class AIController;
class Character;
class Weapon;

/// When a bot fights and when it leaves an enemy be: by what it holds, whether it or the enemy
/// swims, and how its chases have gone. The fight condition and the behaviours all ask here, so
/// that what one of them decides the next does not undo.
class AIFightRules {
 public:
  explicit AIFightRules(const AIController& bot) : bot(bot) {}

  /// The weapon it fights with; null for bare hands. A swimmer's hands are empty only until it
  /// climbs out, so it fights with what it will hold then: were the water to disarm it, the bot
  /// would turn from its fight to its looting and back at each step in and out.
  Weapon* FightsWith() const;
  /// Whether it takes another weapon from its backpack for empty hands. Not in the water: the
  /// hands are empty there, and the weapon held before would be given back on leaving it.
  bool MayDraw() const;
  /// In range and in sight, or close enough for any weapon; never from the water, where dodging
  /// about would only keep it in.
  bool CanShoot(const Character& target) const;
  /// Whether, standing at `point`, it would still have the enemy within reach, with a little to
  /// spare for the enemy's own steps, and nothing between them. A dodge goes only to such a point:
  /// in town, one that took it round a corner or out of reach before its first shot had it turn
  /// to chasing or looting and back, and get nowhere.
  bool CouldShootFrom(Vec3 point, const Character& target) const;
  /// Whether it runs after an enemy that it cannot shoot. Not after a swimmer: in the water after
  /// it, the bot could shoot no more than the swimmer can, and two swimmers pressed against each
  /// other. Not after anyone for a while once a chase has got it nowhere, nor just after it left
  /// a swimmer be: one that waded along the shore had it turn at each step in and out. And a
  /// swimmer takes up no chase, though it goes on with one begun ashore: it swims slower than its
  /// enemies run, and in the pond it turned after one and another and swam to and fro.
  bool MayChase(const AIFightingState& state, const Character& target) const;
  /// Whether any bot may go after that enemy at all: not while it swims.
  static bool MayGoAfter(const Character& target);
  /// Whom it fights, given the nearest enemy: a swimmer on a chase keeps after the enemy that it
  /// chased, while that one lives and stays ashore. After whichever was the nearest, it turned
  /// about in the pond as one and another came nearer, and swam to and fro.
  Character* Opponent(const AIFightingState& state, Character* nearest) const;
  /// Whether it has an enemy to fight, something to shoot with and rounds for it, and does not
  /// leave that enemy be. The distance plays no part. Notes a swimmer left be in the state.
  bool Fights(AIFightingState& state, const Character* target) const;

  /// Follows a chase under way, and gives it up when for a while it has brought the bot itself
  /// no nearer, or, ashore, the two no nearer each other; ashore, at once when its way ends where
  /// the bot stands, short of the enemy.
  void WatchChase(AIFightingState& state, Character& target) const;

 private:
  bool HasRoundsFor(const Weapon& weapon) const;

  const AIController& bot;
};

}  // namespace holdout
