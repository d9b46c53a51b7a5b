/*
 * Reads and changes the gold and gem balances through the upgrade manager, then raises an event
 * with the new balance, not the amount added. No balance is held here.
 */
#include "progression/upgrades/currency_controller.h"

#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

int CurrencyController::CurrentGoldAmount() const {
  return UpgradeManager::Instance().GetGoldCount();
}

int CurrencyController::CurrentGemAmount() const {
  return UpgradeManager::Instance().GetGemsCount();
}

void CurrencyController::AddGold(int amount) {
  UpgradeManager::Instance().UpdateGoldAmount(amount);
  OnGoldAmountChanged(CurrentGoldAmount());
}

void CurrencyController::AddGem(int amount) {
  UpgradeManager::Instance().UpdateGemsAmount(amount);
  OnGemAmountChanged(CurrentGemAmount());
}

bool CurrencyController::TryToPayByGold(int amount) {
  // With 50 gold, a price of 50 passes and leaves 0.
  if (CurrentGoldAmount() < amount) return false;
  AddGold(-amount);
  return true;
}

bool CurrencyController::TryToPayByGem(int amount) {
  if (CurrentGemAmount() < amount) return false;
  AddGem(-amount);
  return true;
}

}  // namespace holdout
