/*
 * Has the benchmark play full matches one after another in the same game and checks how each was
 * decided.
 */
#include "playtest/benchmark.h"
#include "support/test_game.h"

namespace holdout {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kMatches = 1;
#else
constexpr int kMatches = 2;
#endif

TEST(WholeMatch, IsFoughtOutFromTheMenuBackToTheMenu) {
  TestGame game;
  // Each match has a seed of its own, starting from 1.
  for (std::uint64_t seed = 1; seed <= kMatches; ++seed) {
    const BenchmarkResult result = PlayBenchmarkMatch(game, {.seed = seed});
    SCOPED_TRACE(result.ToJson());
    // Fifty when the last two die together.
    EXPECT_THAT(result.match.deaths, ::testing::AnyOf(49, 50));
    // Whole numbers: of 49 or 50 deaths the zone may cause 12.
    EXPECT_LE(result.match.zoneDeaths, result.match.deaths / 4);
    EXPECT_LE(result.match.longestStall, 10);
  }
}

}  // namespace

}  // namespace holdout
