#pragma once

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Caps the coins that coin spawners release in one match. The last of them may overshoot.
class CoinsLimiter final : public SingletonScenelet<CoinsLimiter> {
 public:
  static void Describe(Fields<CoinsLimiter>& fields);

  bool IsCoinsAddAvaliable() const { return currentCoinsAmount < maxCoinsAmount; }
  void AddCoins(int count) { currentCoinsAmount += count; }
  void ResetCoinsAmount() { currentCoinsAmount = 0; }

 private:
  int maxCoinsAmount = 20;

  int currentCoinsAmount = 0;
};

}  // namespace holdout
