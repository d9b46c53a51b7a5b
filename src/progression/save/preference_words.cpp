#include "progression/save/preference_words.h"

#include <fmt/core.h>

#include <array>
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

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kWords{{
    {UpgradeManager::PREFS_UPGRADE_GOLD, "your gold"},
    {UpgradeManager::PREFS_UPGRADE_GEMS, "your gems"},
    {CardsChestController::CHESTS_INFO_KEY, "your chests"},
    {FreeChestController::FREE_CHEST_TIME_STAMP_KEY, "the free chest"},
    {FreeChestController::FREE_CHEST_CURRENT_TIME_KEY, "the free chest"},
    {FreeChestController::FREE_CHEST_CURRENT_COUNT_KEY, "the free chest"},
    {DailyGiftScreen::CURRENT_DAY_KEY, "the daily gift"},
    {DailyGiftScreen::SAVE_DAY_KEY, "the daily gift"},
    {ExperienceController::CURRENT_LEVEL_KEY, "your level"},
    {ExperienceController::CURRENT_EXPERIENCE_KEY, "your level"},
}};

/// The fighter's name as the collection shows it; the key holds the id of its card.
std::string FighterName(std::string_view valueID) {
  constexpr std::string_view kAnyFighter = "a fighter";
  try {
    const auto fighter = Content::Find<UpgradeIdentifier>(fmt::format("upgrades/{}", valueID));
    return fighter ? fighter->cardName : std::string(kAnyFighter);
  } catch (const std::exception&) {
    // A card that no longer loads still had its level and cards.
    return std::string(kAnyFighter);
  }
}

}  // namespace

std::optional<std::string> PreferenceWords(std::string_view key) {
  for (const auto& [known, words] : kWords) {
    if (key == known) return std::string(words);
  }
  if (key.starts_with(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX)) {
    key.remove_prefix(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX.size());
    return fmt::format("{}'s level", FighterName(key));
  }
  if (key.starts_with(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX)) {
    key.remove_prefix(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX.size());
    return fmt::format("{}'s cards", FighterName(key));
  }
  return std::nullopt;
}

}  // namespace holdout
