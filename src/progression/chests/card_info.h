/*
 * Defines the card that a chest roll produces and the kinds it can have.
 */
#pragma once

#include "characters/character_type.h"

namespace holdout {

template <class T>
class Fields;

// Gold and Green are the zero values, which the chest roll falls back on when no chance is hit.
enum class CardType { Gold = 0, Gem = 1, Character = 2 };
enum class CardRarity { Green = 0, Blue = 1, Orange = 2, Violet = 3 };
enum class CharacterCardUpgradeType { Health = 0, Weapon = 1 };

/// One card out of a chest.
struct CardInfo {
  static void Describe(Fields<CardInfo>& fields);

  CardType type = CardType::Gold;
  CharacterType characterType = CharacterType::None;
  CharacterCardUpgradeType characterCardUpgradeType = CharacterCardUpgradeType::Health;
  CardRarity rarity = CardRarity::Green;
  int amount = 0;
};

}  // namespace holdout
