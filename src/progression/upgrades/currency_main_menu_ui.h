/*
 * Labels for gold and gems, filled on enabling and by the currency controller's events, each with
 * a second label that can repeat its text.
 */
#pragma once

#include "engine/scene/component.h"

namespace holdout {

class Label;

/// Shows the two balances.
class CurrencyMainMenuUI final : public Component {
 public:
  static void Describe(Fields<CurrencyMainMenuUI>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowGold(int amount);
  void ShowGems(int amount);

  Ref<Label> goldLabel;
  Ref<Label> goldOutline;  ///< Optional.
  Ref<Label> gemLabel;
  Ref<Label> gemOutline;  ///< Optional.
};

}  // namespace holdout
