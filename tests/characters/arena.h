#pragma once

#include "support/test_match.h"

namespace holdout {

class InputHandlersController;

/// A real match, with the player moved to a bare slab far from the island, its bots and its zone.
class Arena : public TestMatch {
 public:
  static constexpr Vec3 kCenter{600, 0, 600};

  enum class Start { InTheAir, OnTheGround };

  explicit Arena(Start start = Start::OnTheGround);

  /// An unarmed bot that stands still, `offset` from the player. Both have 100 health.
  Character& AddBot(Vec3 offset = {0, 0, 6}, CharacterType type = CharacterType::Soldier);
  /// Gives the player a weapon with some ammunition, and puts it in hand.
  Weapon& Arm(WeaponType type);
  InputHandlersController& Controls();
};

}  // namespace holdout
