/*
 * Pays out a chest card by card: gold and gems go through the currency controller, so the menus
 * hear of them, and fighter cards go to the upgrade manager by way of a map built once at
 * creation.
 */
#include "progression/upgrades/upgrade_identifier_by_color.h"

#include <stdexcept>

#include "progression/upgrades/currency_controller.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

void UpgradeIdentifierByColor::OnCreate() {
  SingletonScenelet::OnCreate();
  for (const auto& identifier : UpgradeManager::Instance().UpgradeIdentifiers()) {
    // One fighter type can lead to one entry only, so a second is refused.
    if (!upgradeByStuffSet.emplace(identifier->characterType, identifier).second) {
      throw std::logic_error("The fighter of " + identifier->valueID + " is listed twice");
    }
  }
}

void UpgradeIdentifierByColor::SetUpgrade(std::span<const CardInfo> cards) {
  for (const CardInfo& card : cards) {
    switch (card.type) {
      case CardType::Gold:
        CurrencyController::Instance().AddGold(card.amount);
        break;
      case CardType::Gem:
        CurrencyController::Instance().AddGem(card.amount);
        break;
      case CardType::Character:
        // A type without an entry makes at throw.
        UpgradeManager::Instance().AddUpgradeIdentifierCardsCount(
            *upgradeByStuffSet.at(card.characterType), card.amount);
        break;
    }
  }
}

}  // namespace holdout
