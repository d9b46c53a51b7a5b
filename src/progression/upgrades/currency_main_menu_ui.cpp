/*
 * Draws the gold and gem balances into labels for as long as the component is enabled. Enabling
 * shows the current amounts and subscribes to the currency controller, whose events then pass each
 * new balance to the same two drawing methods.
 */
#include "progression/upgrades/currency_main_menu_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "progression/upgrades/currency_controller.h"

namespace holdout {
namespace {

void ShowAmount(int amount, Label& label, Label* outline) {
  label.SetText(std::to_string(amount));
  if (outline != nullptr) outline->SetText(label.Text());
}

}  // namespace

void CurrencyMainMenuUI::Describe(Fields<CurrencyMainMenuUI>& fields) {
  fields.Add("goldLabel", &CurrencyMainMenuUI::goldLabel).Required();
  fields.Add("goldOutline", &CurrencyMainMenuUI::goldOutline);
  fields.Add("gemLabel", &CurrencyMainMenuUI::gemLabel).Required();
  fields.Add("gemOutline", &CurrencyMainMenuUI::gemOutline);
}

void CurrencyMainMenuUI::OnEnable() {
  CurrencyController& currency = CurrencyController::Instance();
  // The events come only with an addition or a payment, so the amounts that stand now are drawn
  // first.
  ShowGold(currency.CurrentGoldAmount());
  ShowGems(currency.CurrentGemAmount());
  currency.OnGoldAmountChanged.Subscribe(this, &CurrencyMainMenuUI::ShowGold);
  currency.OnGemAmountChanged.Subscribe(this, &CurrencyMainMenuUI::ShowGems);
}

void CurrencyMainMenuUI::OnDisable() {
  CurrencyController* currency = CurrencyController::InstanceIfExist();
  // The controller may be gone before the menu is disabled; there is then nothing to unsubscribe
  // from.
  if (currency == nullptr) return;
  currency->OnGoldAmountChanged.UnsubscribeAll(this);
  currency->OnGemAmountChanged.UnsubscribeAll(this);
}

void CurrencyMainMenuUI::ShowGold(int amount) { ShowAmount(amount, *goldLabel, goldOutline); }

void CurrencyMainMenuUI::ShowGems(int amount) { ShowAmount(amount, *gemLabel, gemOutline); }

}  // namespace holdout
