#pragma once

#include <span>
#include <vector>

#include "core/utility/serializable_dictionary.h"
#include "progression/chests/card_info.h"

namespace holdout {

/// What one kind of chest may hold, and what it takes to unpack it.
class ChestStuffDistribution {
 public:
  static void Describe(Fields<ChestStuffDistribution>& fields);

  float HoursToUnpack() const { return hoursToUnpack; }
  const std::vector<CharacterType>& PossibleCharacters() const { return possibleCharacters; }
  /// The price of the hours that are left; never less than one gem.
  int GetUnpackGemsAmount(float remainingHours) const;

  /// Rolls the contents of one chest.
  std::vector<CardInfo> GetCardInfos() const;
  CardType GetRandomCardType() const;
  CardRarity GetRandomCardRarity() const;
  int GetCardsAmount(CardType type, CardRarity rarity) const;
  static void SetCharacterValuesToCard(CardInfo& card, std::span<const CharacterType> characters);
  static CharacterType GetRandomCharacterType(std::span<const CharacterType> characters);

 private:
  std::vector<CharacterType> possibleCharacters;
  std::vector<CardType> guaranteedCards;                            ///< The first cards, in order.
  SerializableDictionary<CardType, float> cardTypeChancePairs;      ///< Percent.
  SerializableDictionary<CardRarity, float> cardRarityChancePairs;  ///< Percent.
  SerializableDictionary<CardType, Table<CardRarity, int>> cardAmounts;
  float goldDispersion = 0.1f;  ///< The largest random surplus, as a share of the amount.
  float gemDispersion = 0.1f;
  float hoursToUnpack = 0;
  int gemsToUnpack = 0;
  int minCardsAmount = 0;
  int maxCardsAmount = 0;  ///< Excluded, unless it equals the minimum.
};

/// A fixed list of cards. No chest uses one yet.
struct ChestPresettedStuff {
  static void Describe(Fields<ChestPresettedStuff>& fields);

  std::vector<CardInfo> cards;
};

/// Contents that grow with the player's level: each list has an entry a level. No chest uses one
/// yet.
struct ChestDistribution {
  enum class CharacterCardType { Green = 0, Blue = 1, Orange = 2, Violet = 3 };

  static void Describe(Fields<ChestDistribution>& fields);

  std::vector<int> totalCards;
  Table<CharacterCardType, std::vector<int>> guaranteedCards;
  Table<CharacterCardType, std::vector<float>> extraCardChances;
  std::vector<int> gold;
  std::vector<int> gems;
  std::vector<int> gemsToUnpack;
  float hoursToUnpack = 0;
};

}  // namespace holdout
