#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "progression/upgrades/upgrade_identifier.h"

namespace holdout {

class CharacterExperienceSettings;
class VipExperienceSettings;

/// Keeps gold, gems, cards and upgrade levels in the preferences, and holds the rules for them.
class UpgradeManager final : public SingletonScenelet<UpgradeManager> {
 public:
  using Identifiers = std::vector<std::shared_ptr<UpgradeIdentifier>>;

  static constexpr std::string_view PREFS_UPGRADE_LEVEL_PREFIX = "Upgrade_level_";
  static constexpr std::string_view PREFS_UPGRADE_CARDS_COUNT_PREFIX = "Upgrade_cards_count_";
  static constexpr std::string_view PREFS_UPGRADE_GOLD = "GoldAmount";
  static constexpr std::string_view PREFS_UPGRADE_GEMS = "GemAmount";

  static void Describe(Fields<UpgradeManager>& fields);

  const Identifiers& UpgradeIdentifiers() const { return upgradeIdentifiers; }
  CharacterType DefaultCharacterType() const { return defaultCharacterType; }
  const CharacterExperienceSettings& GetCharacterExperienceSettings() const;
  const VipExperienceSettings& GetVipExperienceSettings() const;
  /// Throws for a type that has none.
  const std::shared_ptr<UpgradeIdentifier>& GetUpgradeIdentifierByType(CharacterType type) const;

  int GetGoldCount() const;
  int GetGemsCount() const;
  // These raise no event: the menus go through `CurrencyController`.
  void UpdateGoldAmount(int delta);
  void UpdateGemsAmount(int delta);

  int GetUpgradeLevel(const UpgradeIdentifier& identifier) const;
  int GetCardsCount(const UpgradeIdentifier& identifier) const;
  void AddUpgradeIdentifierCardsCount(const UpgradeIdentifier& identifier, int cardsCount);
  /// Strictly more than the level asks for.
  bool IsEnoughCardsToUpgrade(const UpgradeIdentifier& identifier) const;
  /// Pays gold and does not look at cards. False without the gold; throws at the last level.
  bool TryToIncreaseUpgradeLevel(const UpgradeIdentifier& identifier);

  /// The fighters with cards, least advanced first.
  Identifiers GetFoundUpgrades(bool isSetDefaultCharacter) const;
  Identifiers GetNotFoundUpgrades() const;

  void ApplyUpgrades(BaseBehaviour& target, const UpgradeIdentifier& identifier) const;
  void ApplyUpgrades(BaseBehaviour& target, CharacterType type) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// As the game starts, in the save file and the preferences: what a damaged or edited file may
  /// hold and the game never writes.
  void RepairStoredValues() const;

  Identifiers upgradeIdentifiers;
  std::shared_ptr<CharacterExperienceSettings> characterExperienceSettings;
  std::shared_ptr<VipExperienceSettings> vipExperienceSettings;
  CharacterType defaultCharacterType = CharacterType::Crimsonjack;
};

}  // namespace holdout
