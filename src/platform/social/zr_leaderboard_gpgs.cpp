/*
 * Loads a leaderboard's rows and the player's own score, and reports single scores, all through
 * `ZrSocialGPGS`. A load of a shared board runs in two requests, the second started by the first
 * one's answer, and both end in `FinishLoading`.
 */
#include "platform/social/zr_leaderboard_gpgs.h"

#include "platform/social/zr_social_gpgs.h"

namespace holdout {
namespace {

constexpr int kAnyRowCount = -1;

}  // namespace

ZrScoreGPGS::ZrScoreGPGS(const ZrNativeScore& native, std::string leaderboardID)
    : leaderboardID(std::move(leaderboardID)),
      value(native.score),
      date(native.Date()),
      formattedValue(native.displayScore),
      userID(native.playerId),
      rank(static_cast<int>(native.rank)) {}

void ZrScoreGPGS::ReportScore(SocialCallback callback) const {
  ZrSocialGPGS::Instance().ReportScore(value, leaderboardID, std::move(callback));
}

void ZrLeaderboardGPGS::LoadScores(SocialCallback callback) {
  loading = true;
  // `kept` holds the board alive until the answer comes, since the lambda uses `this`. On failure
  // the earlier `scores` stay as they were.
  const auto receive = [this, kept = shared_from_this(), callback](const auto& answer) {
    if (!answer || answer->empty()) return FinishLoading(false, callback);
    scores = *answer;
    if (leaderboardType == ZrLeaderboardType::CurrentPlayer) return FinishLoading(true, callback);
    LoadLocalUserScore(callback);
  };
  ZrSocialGPGS::Instance().LoadScores(id, leaderboardType, timeScope, static_cast<int>(maxRange),
                                      receive);
}

void ZrLeaderboardGPGS::LoadLocalUserScore(SocialCallback callback) {
  loading = true;
  const auto receive = [this, kept = shared_from_this(), callback](const auto& answer) {
    // Without rows from an earlier `LoadScores` this counts as not found, even if the service sent
    // a score.
    const bool isFound = !scores.empty() && answer && !answer->empty();
    if (isFound) localUserScore = answer->front();
    FinishLoading(isFound, callback);
  };
  ZrSocialGPGS::Instance().LoadScores(id, ZrLeaderboardType::CurrentPlayer, timeScope, kAnyRowCount,
                                      receive);
}

void ZrLeaderboardGPGS::FinishLoading(bool success, const SocialCallback& callback) {
  // Cleared before the callback, so that it sees `Loading()` as false and may start another load.
  loading = false;
  if (callback) callback(success);
}

}  // namespace holdout
