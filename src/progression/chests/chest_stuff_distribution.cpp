/*
 * Rolls the contents of one sort of chest and prices the skipping of its wait, from tables filled
 * through Describe. GetCardInfos draws the number of cards, then for each a type, a rarity and an
 * amount that depends on both; character cards also get a fighter. Nothing is granted or stored
 * here, so each call is a fresh roll.
 */
#include "progression/chests/chest_stuff_distribution.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

/// Chances that add up to less than 100 leave the rest to the first enumerator.
template <class Key>
Key PickByChance(const SerializableDictionary<Key, float>& chances) {
  // The chances are laid end to end. With 70 and 20, a roll of 85 passes the first sum and stops
  // at 90, giving the second key, while a roll of 95 hits none.
  const float roll = Random::Range(0.0f, 100.0f);
  float sum = 0;
  for (const auto& [key, chance] : chances) {
    sum += chance;
    if (sum >= roll) return key;
  }
  return Key{};
}

}  // namespace

void ChestStuffDistribution::Describe(Fields<ChestStuffDistribution>& fields) {
  fields.Add("possibleCharacters", &ChestStuffDistribution::possibleCharacters);
  fields.Add("guaranteedCards", &ChestStuffDistribution::guaranteedCards);
  fields.Add("cardTypeChancePairs", &ChestStuffDistribution::cardTypeChancePairs);
  fields.Add("cardRarityChancePairs", &ChestStuffDistribution::cardRarityChancePairs);
  fields.Add("cardAmounts", &ChestStuffDistribution::cardAmounts);
  fields.Add("goldDispersion", &ChestStuffDistribution::goldDispersion);
  fields.Add("gemDispersion", &ChestStuffDistribution::gemDispersion);
  fields.Add("hoursToUnpack", &ChestStuffDistribution::hoursToUnpack);
  fields.Add("gemsToUnpack", &ChestStuffDistribution::gemsToUnpack);
  fields.Add("minCardsAmount", &ChestStuffDistribution::minCardsAmount);
  fields.Add("maxCardsAmount", &ChestStuffDistribution::maxCardsAmount);
}

int ChestStuffDistribution::GetUnpackGemsAmount(float remainingHours) const {
  // A chest without a wait costs the minimum, and this also keeps the division below from dividing
  // by zero.
  if (hoursToUnpack <= 0) return 1;
  // Never more than the whole unpacking costs, whatever the clock did.
  const float hours = std::clamp(remainingHours, 0.0f, hoursToUnpack);
  // The price falls in proportion to the time left and is rounded down, but never below 1. For 30
  // gems over 3 hours, 1.5 hours left cost 15, and 0.05 hours come to 0.5 and so cost 1.
  const float price = static_cast<float>(gemsToUnpack) * hours / hoursToUnpack;
  return std::max(1, static_cast<int>(price));
}

std::vector<CardInfo> ChestStuffDistribution::GetCardInfos() const {
  std::vector<CardInfo> cards(Random::Range(minCardsAmount, maxCardsAmount));
  for (std::size_t index = 0; index < cards.size(); ++index) {
    CardInfo& card = cards[index];
    // Guaranteed types fill the first cards in order and the rest are random; if fewer cards are
    // drawn than are guaranteed, the later guarantees are left out.
    card.type = index < guaranteedCards.size() ? guaranteedCards[index] : GetRandomCardType();
    card.rarity = GetRandomCardRarity();
    card.amount = GetCardsAmount(card.type, card.rarity);
    if (card.type == CardType::Character) SetCharacterValuesToCard(card, possibleCharacters);
  }
  return cards;
}

CardType ChestStuffDistribution::GetRandomCardType() const {
  return PickByChance(cardTypeChancePairs);
}

CardRarity ChestStuffDistribution::GetRandomCardRarity() const {
  return PickByChance(cardRarityChancePairs);
}

int ChestStuffDistribution::GetCardsAmount(CardType type, CardRarity rarity) const {
  const Table<CardRarity, int>* amounts = cardAmounts.TryGetValue(type);
  // A type without an amount table gives a card worth nothing instead of failing.
  if (amounts == nullptr) return 0;
  const int amount = amounts->At(rarity);
  if (type == CardType::Character) return amount;
  // Gold and gems get a random share on top: an amount of 200 with a surplus of 0.25 becomes 250.
  // Character cards return before this and keep the exact amount.
  const float surplus =
      Random::Range(0.0f, type == CardType::Gold ? goldDispersion : gemDispersion);
  return amount + static_cast<int>(static_cast<float>(amount) * surplus);
}

void ChestStuffDistribution::SetCharacterValuesToCard(CardInfo& card,
                                                      std::span<const CharacterType> characters) {
  card.characterType = GetRandomCharacterType(characters);
  card.characterCardUpgradeType = CharacterCardUpgradeType::Health;
}

CharacterType ChestStuffDistribution::GetRandomCharacterType(
    std::span<const CharacterType> characters) {
  // Reached only when a character card was rolled, so a chest that gives just gold and gems may
  // leave the list of fighters empty.
  if (characters.empty()) throw std::logic_error("A chest has fighter cards but no fighters");
  return Random::Pick(characters);
}

void ChestPresettedStuff::Describe(Fields<ChestPresettedStuff>& fields) {
  fields.Add("cards", &ChestPresettedStuff::cards);
}

// A separate layout from ChestStuffDistribution, though some names match: it has a single
// totalCards where the other has a minimum and a maximum.
void ChestDistribution::Describe(Fields<ChestDistribution>& fields) {
  fields.Add("totalCards", &ChestDistribution::totalCards);
  fields.Add("guaranteedCards", &ChestDistribution::guaranteedCards);
  fields.Add("extraCardChances", &ChestDistribution::extraCardChances);
  fields.Add("gold", &ChestDistribution::gold);
  fields.Add("gems", &ChestDistribution::gems);
  fields.Add("gemsToUnpack", &ChestDistribution::gemsToUnpack);
  fields.Add("hoursToUnpack", &ChestDistribution::hoursToUnpack);
}

}  // namespace holdout
