/*
 * Keeps gold, gems and the level and card count of each fighter in the preferences and reads them
 * from there when asked, with no copy held here. Creation registers the badges and then brings
 * stored values into range; OnStart unlocks the default fighter. Added cards raise a count and may
 * light a badge, while a step in level is paid through CurrencyController, which comes back here
 * for the balance. The found and not found lists are filtered copies of the fighter table.
 */
#include "progression/upgrades/upgrade_manager.h"

#include <fmt/core.h>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/storage/custom_player_prefs.h"
#include "engine/content/fields.h"
#include "engine/system/log.h"
#include "gui/badges/gui_notification_system.h"
#include "progression/bounded_sum.h"
#include "progression/player/character_experience_settings.h"
#include "progression/progress_analytics.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/currency_controller.h"
#include "progression/vip/vip_experience_settings.h"

namespace holdout {
namespace {

// A fighter's keys and badge id are built from valueID, so it must be unique among the fighters,
// and changing it would leave the stored level and cards behind under the old key.
std::string LevelKey(const UpgradeIdentifier& identifier) {
  return std::string(UpgradeManager::PREFS_UPGRADE_LEVEL_PREFIX) + identifier.valueID;
}

std::string CardsKey(const UpgradeIdentifier& identifier) {
  return std::string(UpgradeManager::PREFS_UPGRADE_CARDS_COUNT_PREFIX) + identifier.valueID;
}

int BadgeId(const UpgradeIdentifier& identifier) {
  return GUINotificationSystem::GetNotificationID(GUINotificationIDs::MAIN_COLLECTION,
                                                  identifier.valueID);
}

/// The game never stores a negative balance or count, nor a level that the table does not have;
/// a damaged or edited store may.
void KeepStoredWithin(std::string_view key, int lowest, int highest) {
  // An absent key stays absent: AddUpgradeIdentifierCardsCount takes a missing cards key to mean
  // that the fighter is new.
  if (!CustomPlayerPrefs::HasKey(key)) return;
  const int stored = CustomPlayerPrefs::GetInt(key);
  const int kept = std::clamp(stored, lowest, highest);
  if (kept == stored) return;
  Log::Warning("The stored {} was {}, which cannot be; it is {} now", key, stored, kept);
  CustomPlayerPrefs::SetInt(key, kept);
}

void AddToBalance(std::string_view key, int delta) {
  CustomPlayerPrefs::SetInt(key, BoundedSum(CustomPlayerPrefs::GetInt(key), delta), true);
}

// These fighters are reported under names other than their enum names. A type without a case is
// reported under its enum name.
std::string AnalyticsName(CharacterType type) {
  switch (type) {
    case CharacterType::Grinvale:
      return "Grin Vale";
    case CharacterType::Frostbelle:
      return "Vuv";
    case CharacterType::Puffcap:
      return "Puffo";
    case CharacterType::Cock:
      return "Dize";
    case CharacterType::Soldier:
      return "Brannock";
    case CharacterType::Shark:
      return "Finwaddle";
    default:
      return EnumName(type);
  }
}

void LogUpgrade(CharacterType type, int newLevel) {
  // The reports count the step to level 2 as an unlock, too.
  constexpr int kFirstUpgradedLevel = 3;
  const AnalyticsParameter fighter{"type_character", AnalyticsName(type)};
  // Only the upgrade event carries the level: reaching 3 sends 3, while reaching 1 or 2 sends the
  // fighter's name alone.
  if (newLevel >= kFirstUpgradedLevel) {
    LogProgressEvent(AnalyticsKeys::GAME::UPGRADE_CHARACTER,
                     {fighter, {"character_lvl", newLevel}});
  } else {
    LogProgressEvent(AnalyticsKeys::GAME::UNLOCK_CHARACTER, {fighter});
  }
}

template <class Settings>
const Settings& Require(const std::shared_ptr<Settings>& settings) {
  if (!settings) throw std::logic_error("The upgrade manager was not made from its template");
  return *settings;
}

}  // namespace

void UpgradeManager::Describe(Fields<UpgradeManager>& fields) {
  fields.Add("upgradeIdentifiers", &UpgradeManager::upgradeIdentifiers);
  fields.Add("characterExperienceSettings", &UpgradeManager::characterExperienceSettings)
      .Required();
  fields.Add("vipExperienceSettings", &UpgradeManager::vipExperienceSettings).Required();
  fields.Add("defaultCharacterType", &UpgradeManager::defaultCharacterType);
}

void UpgradeManager::OnCreate() {
  SingletonScenelet::OnCreate();
  GUINotificationSystem& badges = GUINotificationSystem::Instance();
  // The collection badge is made first because each fighter's badge is given a pointer to it.
  GUINotificationObject& collection =
      badges.AddGUINotificationObject(GUINotificationIDs::MAIN_COLLECTION, nullptr, true);
  for (const auto& identifier : upgradeIdentifiers) {
    badges.AddGUINotificationObject(BadgeId(*identifier), &collection, false);
  }
  // Before anything shows or spends them.
  RepairStoredValues();
}

void UpgradeManager::RepairStoredValues() const {
  constexpr int kMost = std::numeric_limits<int>::max();
  KeepStoredWithin(PREFS_UPGRADE_GOLD, 0, kMost);
  KeepStoredWithin(PREFS_UPGRADE_GEMS, 0, kMost);
  for (const auto& identifier : upgradeIdentifiers) {
    // An empty table has a MaxLevel of -1, and std::clamp must not be given an upper bound below
    // the lower one.
    KeepStoredWithin(LevelKey(*identifier), 0, std::max(identifier->MaxLevel(), 0));
    KeepStoredWithin(CardsKey(*identifier), 0, kMost);
  }
  Data& saved = SaveManager::Instance().GetData();
  saved.RepairAfterLoading();
  // The default fighter is known from this manager's content, not while the save file is loaded,
  // so this step waits until here.
  saved.GetPlayerData().KeepWithinTables(defaultCharacterType);
}

void UpgradeManager::OnStart() {
  const UpgradeIdentifier& first = *GetUpgradeIdentifierByType(defaultCharacterType);
  // Level 0 is locked, so a new player's default fighter takes its first step here, at the gold
  // price of row 0. If the gold falls short it stays locked, and the next start tries again.
  if (GetCardsCount(first) == 0 && GetUpgradeLevel(first) == 0) TryToIncreaseUpgradeLevel(first);
}

const CharacterExperienceSettings& UpgradeManager::GetCharacterExperienceSettings() const {
  return Require(characterExperienceSettings);
}

const VipExperienceSettings& UpgradeManager::GetVipExperienceSettings() const {
  return Require(vipExperienceSettings);
}

const std::shared_ptr<UpgradeIdentifier>& UpgradeManager::GetUpgradeIdentifierByType(
    CharacterType type) const {
  // The result refers into upgradeIdentifiers, so it holds only while that list is unchanged. A
  // type that is not listed throws rather than giving null.
  const auto found = std::ranges::find(upgradeIdentifiers, type, &UpgradeIdentifier::characterType);
  if (found == upgradeIdentifiers.end()) {
    throw std::logic_error("There are no upgrades for " + EnumName(type));
  }
  return *found;
}

int UpgradeManager::GetGoldCount() const { return CustomPlayerPrefs::GetInt(PREFS_UPGRADE_GOLD); }

int UpgradeManager::GetGemsCount() const { return CustomPlayerPrefs::GetInt(PREFS_UPGRADE_GEMS); }

// Writes the store only. The event that redraws the menus comes from CurrencyController, so
// changes should go through it.
void UpgradeManager::UpdateGoldAmount(int delta) { AddToBalance(PREFS_UPGRADE_GOLD, delta); }

void UpgradeManager::UpdateGemsAmount(int delta) { AddToBalance(PREFS_UPGRADE_GEMS, delta); }

int UpgradeManager::GetUpgradeLevel(const UpgradeIdentifier& identifier) const {
  return CustomPlayerPrefs::GetInt(LevelKey(identifier));
}

int UpgradeManager::GetCardsCount(const UpgradeIdentifier& identifier) const {
  return CustomPlayerPrefs::GetInt(CardsKey(identifier));
}

void UpgradeManager::AddUpgradeIdentifierCardsCount(const UpgradeIdentifier& identifier,
                                                    int cardsCount) {
  // Must be read before SetInt creates the key. The first cards light the badge whatever the next
  // level costs: 2 cards against a cost of 10 do so, while 2 more leave the badge as it is.
  const bool isNew = !CustomPlayerPrefs::HasKey(CardsKey(identifier));
  CustomPlayerPrefs::SetInt(CardsKey(identifier),
                            BoundedSum(GetCardsCount(identifier), cardsCount));
  if (!isNew && !IsEnoughCardsToUpgrade(identifier)) return;
  GUINotificationSystem::Instance()
      .GetGUINotificationObject(BadgeId(identifier))
      .ActivateObject(true);
}

bool UpgradeManager::IsEnoughCardsToUpgrade(const UpgradeIdentifier& identifier) const {
  return GetCardsCount(identifier) > identifier.GetLevelCostCards(GetUpgradeLevel(identifier));
}

bool UpgradeManager::TryToIncreaseUpgradeLevel(const UpgradeIdentifier& identifier) {
  const int level = GetUpgradeLevel(identifier);
  // The last level throws instead of returning false, so callers compare the level with MaxLevel
  // first; false means too little gold.
  if (level >= identifier.MaxLevel()) {
    throw std::logic_error(
        fmt::format("Can't increase {} upgrade level (max achieved)", identifier.valueID));
  }
  // Row 2 holds the price of going from level 2 to 3. Payment comes before the level is written,
  // so a refused payment changes nothing. Cards are neither checked nor spent here, which lets
  // OnStart unlock a fighter that has none.
  if (!CurrencyController::Instance().TryToPayByGold(identifier.GetLevelCostCold(level))) {
    return false;
  }
  CustomPlayerPrefs::SetInt(LevelKey(identifier), level + 1);
  LogUpgrade(identifier.characterType, level + 1);
  return true;
}

UpgradeManager::Identifiers UpgradeManager::GetFoundUpgrades(bool isSetDefaultCharacter) const {
  Identifiers found = upgradeIdentifiers;
  std::erase_if(found, [&](const auto& identifier) {
    // When the flag is false, a default fighter without cards is in neither list, as
    // GetNotFoundUpgrades leaves it out as well.
    const bool isFree = isSetDefaultCharacter && identifier->characterType == defaultCharacterType;
    return GetCardsCount(*identifier) <= 0 && !isFree;
  });
  // Lowest level first, then the smallest share of the card cost: at the same level, 6 cards of 12
  // (0.5) come before 9 of 10 (0.9). Equal ones keep the table's order. A cost of 0 counts as 1 to
  // avoid dividing by zero.
  std::ranges::stable_sort(found, {}, [this](const auto& identifier) {
    const int level = GetUpgradeLevel(*identifier);
    const auto cost = static_cast<float>(std::max(1, identifier->GetLevelCostCards(level)));
    return std::pair(level, static_cast<float>(GetCardsCount(*identifier)) / cost);
  });
  return found;
}

UpgradeManager::Identifiers UpgradeManager::GetNotFoundUpgrades() const {
  Identifiers missing = upgradeIdentifiers;
  std::erase_if(missing, [this](const auto& identifier) {
    return GetCardsCount(*identifier) > 0 || identifier->characterType == defaultCharacterType;
  });
  return missing;
}

void UpgradeManager::ApplyUpgrades(BaseBehaviour& target,
                                   const UpgradeIdentifier& identifier) const {
  // A fighter still at level 0 gets the stats of row 0. The action throws for a target of a type
  // it does not take.
  identifier.GetLevelAction(GetUpgradeLevel(identifier))->ApplyUpgrade(target);
}

void UpgradeManager::ApplyUpgrades(BaseBehaviour& target, CharacterType type) const {
  ApplyUpgrades(target, *GetUpgradeIdentifierByType(type));
}

}  // namespace holdout
