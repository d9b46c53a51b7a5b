/*
 * Turns a preference key into words for the player and into the kind of value it holds. Both
 * public functions look first in a table of whole keys and then try the two prefixes for a
 * fighter's level and cards, where the rest of the key is the card's id. Other keys give nothing.
 * PreferenceKindOf also gives nothing for a known key that holds a text, so only PreferenceWords
 * tells the two cases apart.
 */
#include "progression/save/preference_words.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/gifts/daily_gift_screen.h"
#include "progression/gifts/free_chest_controller.h"
#include "progression/player/experience_controller.h"
#include "progression/upgrades/upgrade_identifier.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

struct KnownPreference {
  std::string_view key;
  std::string_view words;
  std::optional<PreferenceKind> kind;  ///< Nothing for a text.
};

// The keys are the constants of the classes that own them, so a changed constant is followed here.
// Several keys share the same words, as the three of the free chest do, so the words do not
// identify a key.
constexpr KnownPreference kKnown[] = {
    {UpgradeManager::PREFS_UPGRADE_GOLD, "your gold", PreferenceKind::Number},
    {UpgradeManager::PREFS_UPGRADE_GEMS, "your gems", PreferenceKind::Number},
    {CardsChestController::CHESTS_INFO_KEY, "your chests", PreferenceKind::Object},
    {FreeChestController::FREE_CHEST_TIME_STAMP_KEY, "the free chest", std::nullopt},
    {FreeChestController::FREE_CHEST_CURRENT_TIME_KEY, "the free chest", std::nullopt},
    {FreeChestController::FREE_CHEST_CURRENT_COUNT_KEY, "the free chest", PreferenceKind::Number},
    {DailyGiftScreen::CURRENT_DAY_KEY, "the daily gift", PreferenceKind::Number},
    {DailyGiftScreen::SAVE_DAY_KEY, "the daily gift", std::nullopt},
    {ExperienceController::CURRENT_LEVEL_KEY, "your level", PreferenceKind::Number},
    {ExperienceController::CURRENT_EXPERIENCE_KEY, "your level", PreferenceKind::Number},
};

const KnownPreference* FindKnown(std::string_view key) {
  // Only a whole key matches. The result points into the constant table and stays valid for the
  // whole run.
  const auto found = std::ranges::find(kKnown, key, &KnownPreference::key);
  return found != std::end(kKnown) ? &*found : nullptr;
}

bool IsFightersCount(std::string_view key) {
  return key.starts_with(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX) ||
         key.starts_with(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX);
}

/// The fighter's name as the collection shows it; the key holds the id of its card.
std::string FighterName(std::string_view valueID) {
  constexpr std::string_view kAnyFighter = "a fighter";
  try {
    // A card that is not found and one that throws while loading both end in the general name, so
    // the caller always has something to show.
    const auto fighter = Content::Find<UpgradeIdentifier>(fmt::format("upgrades/{}", valueID));
    return fighter ? fighter->cardName : std::string(kAnyFighter);
  } catch (const std::exception&) {
    // A card that no longer loads still had its level and cards.
    return std::string(kAnyFighter);
  }
}

}  // namespace

std::optional<std::string> PreferenceWords(std::string_view key) {
  if (const KnownPreference* known = FindKnown(key)) return std::string(known->words);
  if (key.starts_with(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX)) {
    // Only the local view is shortened. A key made of the prefix and "7" looks up "upgrades/7",
    // and a card named Rex gives "Rex's level".
    key.remove_prefix(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX.size());
    return fmt::format("{}'s level", FighterName(key));
  }
  if (key.starts_with(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX)) {
    key.remove_prefix(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX.size());
    return fmt::format("{}'s cards", FighterName(key));
  }
  return std::nullopt;
}

std::optional<PreferenceKind> PreferenceKindOf(std::string_view key) {
  if (const KnownPreference* known = FindKnown(key)) return known->kind;
  // This check has to cover the same prefixes as PreferenceWords, or a key would have words but no
  // kind.
  if (IsFightersCount(key)) return PreferenceKind::Number;
  return std::nullopt;
}

}  // namespace holdout
