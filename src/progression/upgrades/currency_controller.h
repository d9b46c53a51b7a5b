#pragma once

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Adds and spends gold and gems, and tells the menus the new balance.
class CurrencyController final : public SingletonScenelet<CurrencyController> {
 public:
  Event<int> OnGoldAmountChanged;
  Event<int> OnGemAmountChanged;

  int CurrentGoldAmount() const;
  int CurrentGemAmount() const;
  void AddGold(int amount);
  void AddGem(int amount);
  bool TryToPayByGold(int amount);
  bool TryToPayByGem(int amount);
};

}  // namespace holdout
