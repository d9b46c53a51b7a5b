/*
 * Plays the part of the mobile plugin to check the social and saved-game classes without a device.
 * The recording plugin notes the calls that go out and gives scripted results, and Tell later
 * hands an answer to the callback that such a call passed along. Requests therefore stay open
 * until the test answers them, which lets it look at the state in between. One test has no plugin
 * at all and expects plain refusals.
 */
#include "platform/social/zr_saved_games_gpgs.h"
#include "platform/social/zr_social_gpgs.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An empty callback must be accepted as well. The second callback alone writes to results, so five
// requests leave five entries, each of them false.
TEST(GamesService, SaysNoOnTheDesktopWithOrWithoutACallback) {
  TestGame game(EmptyScene());
  ZrSocialGPGS& social = ZrSocialGPGS::Activate();
  std::vector<bool> results;
  for (const SocialCallback& callback :
       {SocialCallback(), SocialCallback([&results](bool ok) { results.push_back(ok); })}) {
    social.LocalUser().Authenticate(callback);
    social.ReportProgress("a", 50, callback);
    social.ReportProgress("a", 100, callback);
    social.ReportScore(1, "b", callback);
    social.CreateLeaderboard()->LoadScores(callback);
  }
  EXPECT_EQ(results, std::vector<bool>(5, false));
}

TEST(GamesService, WorksOutHowFarEachAchievementHasCome) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  std::vector<double> percents;
  plugin.Script("ZrSocialGPGSLoadAchievements");
  ZrSocialGPGS::Instance().LoadAchievements([&percents](const auto& achievements) {
    for (const auto& achievement : achievements.value())
      percents.push_back(achievement.percentCompleted);
  });
  // Three steps of four give 75 percent. The entry without step counts gives 0 instead of a
  // division by zero. The last two have no type, and there the state decides: 1 gives 0 and 0
  // gives 100.
  plugin.Tell(
      "ZrSocialGPGSLoadAchievements", 0,
      {R"([{"type": 1, "currentSteps": 3, "totalSteps": 4}, {"type": 1}, {"state": 1}, {"state": 0}])"});
  EXPECT_THAT(percents, ElementsAre(75, 0, 0, 100));
}

TEST(GamesService, ATopBoardAlsoLoadsThePlayersOwnScore) {
  RecordingPlugin plugin;
  plugin.Script("ZrSocialGPGSLoadScores");
  TestGame game(plugin.In());
  const auto board = std::make_shared<ZrLeaderboardGPGS>(ZrLeaderboardType::Top, TimeScope::Week);
  board->id = "wins";
  bool isLoaded = false;

  board->LoadScores([&isLoaded](bool success) { isLoaded = success; });
  // The proxy is the last of the five arguments, at position 4 counted from zero. This answers the
  // first request with the board's list, and the board goes on loading until the second answer
  // brings the player's own score.
  plugin.Tell("ZrSocialGPGSLoadScores", 4, {R"([{"score": 9}, {"score": 8}])"});
  EXPECT_TRUE(board->Loading());
  plugin.Tell("ZrSocialGPGSLoadScores", 4,
              {R"({"score": 5000000000, "timestampMillis": 86400000})"});

  EXPECT_THAT(plugin.Take(), ElementsAre(R"(ZrSocialGPGSLoadScores("wins", 2, 1, 25, proxy))",
                                         R"(ZrSocialGPGSLoadScores("wins", 0, 1, -1, proxy))"));
  EXPECT_TRUE(isLoaded);
  EXPECT_EQ(board->Scores().size(), 2u);
  // The score is larger than 32 bits can hold, so it must stay 64 bits wide on its way out of the
  // JSON. The 86,400,000 milliseconds are one day after the start of 1970.
  EXPECT_EQ(board->LocalUserScore().value().value, 5'000'000'000);
  EXPECT_EQ(board->LocalUserScore().value().date, DateTime(1970, 1, 2));
}

TEST(SavedGames, SignInThenLoadAndReloadAfterAFailedSave) {
  RecordingPlugin plugin;
  // The player is signed out at first and counts as signed in when asked again.
  plugin.Script("ZrLocalUserGPGSIsAuthenticated", {false, true});
  plugin.Script("ZrLocalUserGPGSAuthenticate");
  plugin.Script("ZrLocalUserGPGSGetCurrentPlayerJSON", {R"({"displayName": "Ann"})"});
  plugin.Script("ZrSocialGPGSHasPermission", {true});
  plugin.Script("ZrSavedGamesGPGSLoadGameProgress");
  TestGame game(plugin.In());

  ZrSavedGamesGPGS::Initialize();
  ZrSavedGamesGPGS::SetInt("early", 1, true);
  // Nothing has been loaded yet, so this value causes no save, although saving was asked for. It
  // is also absent from the text saved further down.
  EXPECT_THAT(plugin.Take("GameProgress"), IsEmpty());
  plugin.Tell("ZrLocalUserGPGSAuthenticate", 0, {true});
  EXPECT_EQ(ZrLocalUserGPGS::Instance().userName, "Ann");
  plugin.Tell("ZrSavedGamesGPGSSetCallbacks", 1, {R"({"number":5,"text":"5"})"});
  EXPECT_TRUE(ZrSavedGamesGPGS::IsLoaded());
  EXPECT_EQ(ZrSavedGamesGPGS::GetInt("number", -1), 5);
  // A number held as text is not converted: the caller gets its own default.
  EXPECT_EQ(ZrSavedGamesGPGS::GetInt("text", -1), -1);

  // Empties the record, so that the check below sees just the calls that SetBool causes.
  plugin.Take();
  ZrSavedGamesGPGS::SetBool("won", true, true);
  EXPECT_THAT(
      plugin.Take("GameProgress"),
      ElementsAre(R"(ZrSavedGamesGPGSSaveGameProgress("{"number":5,"text":"5","won":true}"))",
                  "ZrSavedGamesGPGSLoadGameProgress()"));
  EXPECT_FALSE(ZrSavedGamesGPGS::IsLoaded());

  ZrSavedGamesGPGS::SetDateTime("when", DateTime::Now());
  // The reload is still unanswered here, yet a value that was just set can be read back.
  EXPECT_EQ(ZrSavedGamesGPGS::GetDateTime("when"), DateTime::Now());
}

}  // namespace
}  // namespace holdout
