#pragma once

namespace holdout {

/// The playable fighters. The values are saved.
enum class CharacterType {
  None = 0,
  Crimsonjack = 1,
  Grinvale = 2,
  Nightblade = 3,
  Frostbelle = 4,
  Puffcap = 5,
  Cock = 6,
  Soldier = 7,
  Shark = 8,  ///< Never given to bots.
};

}  // namespace holdout
