#pragma once

#include <string_view>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Counts the matches ever started, those left in the lobby too.
class GamesEnumerator final : public SingletonScenelet<GamesEnumerator> {
 public:
  static constexpr std::string_view GAMES_COUNT_KEY = "GAMES_COUNT_KEY";

  int GamesCount() const;
  void SetGamesCount(int value);
};

}  // namespace holdout
