/*
 * Checks what the game manager reports and cleans up across sessions and matches. A recording
 * plugin collects the reports, and restarting or quitting the game plays the part of the user
 * closing it.
 */
#include "match/game_manager.h"

#include "match/games_enumerator.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "support/recording_plugin.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(GameManager, OnlyTheThirdOfTheFirstSessionsIsAMilestone) {
  RecordingPlugin plugin;
  TestGame game(plugin.In({}));
  for (int session = 1; session <= 4; ++session) {
    game.RunFrames(3);
    // Each turn of the loop is one session, ended by the restart below, so the count has to
    // outlive the restart: 1, 2 and 4 report nothing.
    EXPECT_EQ(!plugin.Take("session_count_").empty(), session == 3) << session;
    game.Restart();
  }
}

TEST(GameManager, QuittingReportsARunningMatchEvenOnceThePlayerIsGone) {
  RecordingPlugin plugin;
  TestMatch match({}, plugin.In({}));
  match.Kill(match.AddBot({5, 0, 0}), match.player);
  match.Kill(*match.player);
  // The match still runs, but the player's object is gone, so the place and kills reported below
  // cannot be read from it.
  ASSERT_TRUE(match.WaitUntil([&] { return !match.player; }));

  match.Restart();
  EXPECT_THAT(plugin.Take("royal_finish"),
              Contains(AllOf(HasSubstr("close_app"), HasSubstr(R"("place": 48)"),
                             HasSubstr(R"("kills": 1)"))));

  // This session has no match to report. The list is empty only because the earlier `Take` also
  // removed what it returned.
  match.RunFrames(3);
  match.Quit();
  EXPECT_THAT(plugin.Take("royal_finish"), IsEmpty());
}

TEST(GameManager, AMatchStartedRightAfterAnotherWaitsForItsOwnMap) {
  TestMatch match;
  const Ref<Location> first = match.Map();
  GameManager& game = GameManager::Instance();

  game.StopGame();
  game.StartGame(0);
  match.Room().ShowLobby();
  match.Room().StartGame({0.25f, 0, 0.75f});
  ASSERT_TRUE(match.WaitUntil([&] { return match.Room().Player().GetCharacter() != nullptr; }, 1));

  // The reference turns false once the first map is destroyed, so the new character cannot be
  // standing on that one.
  EXPECT_FALSE(first);
  EXPECT_LT(Distance(match.Room().Player().GetCharacter()->Position(), Vec3{-40, 40, 30}), 1);
  EXPECT_EQ(GamesEnumerator::Instance().GamesCount(), 2);
  EXPECT_THROW(LocationManager::Instance().SetActiveParametersIndex(99), std::out_of_range);
}

}  // namespace
}  // namespace holdout
