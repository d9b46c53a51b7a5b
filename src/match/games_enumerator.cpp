/*
 * Reads and writes the match count directly in the preferences, with no copy in memory.
 */
#include "match/games_enumerator.h"

#include "engine/system/storage/preferences.h"

namespace holdout {

int GamesEnumerator::GamesCount() const { return Preferences::GetInt(GAMES_COUNT_KEY); }

void GamesEnumerator::SetGamesCount(int value) { Preferences::SetInt(GAMES_COUNT_KEY, value); }

}  // namespace holdout
