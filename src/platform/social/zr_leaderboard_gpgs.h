#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/social/social_records.h"

namespace holdout {

struct ZrScoreGPGS {
  ZrScoreGPGS() = default;
  ZrScoreGPGS(const ZrNativeScore& native, std::string leaderboardID);

  void ReportScore(SocialCallback callback) const;

  std::string leaderboardID;
  int64_t value = 0;
  DateTime date;
  std::string formattedValue;
  std::string userID;
  int rank = 0;
};

/// A leaderboard of the games service. It must be held by a std::shared_ptr, which a load shares.
class ZrLeaderboardGPGS final : public std::enable_shared_from_this<ZrLeaderboardGPGS> {
 public:
  ZrLeaderboardGPGS() = default;
  ZrLeaderboardGPGS(ZrLeaderboardType type, TimeScope scope)
      : timeScope(scope), leaderboardType(type) {}

  /// Loads the board's rows and then, unless they are only the player's own, the player's score.
  void LoadScores(SocialCallback callback);
  void LoadLocalUserScore(SocialCallback callback);

  bool Loading() const { return loading; }
  const std::vector<ZrScoreGPGS>& Scores() const { return scores; }
  const std::optional<ZrScoreGPGS>& LocalUserScore() const { return localUserScore; }

  // The service has no ranges, user scopes or filters.
  void SetRange(int /*from*/, int /*count*/) { throw NotImplementedError("Range"); }
  void SetUserScope(int /*scope*/) { throw NotImplementedError("UserScope"); }
  void SetUserFilter(std::span<const std::string>) { throw NotImplementedError("SetUserFilter"); }

  std::string id;
  std::string title = "Default";
  uint32_t maxRange = 25;
  TimeScope timeScope = TimeScope::AllTime;
  ZrLeaderboardType leaderboardType = ZrLeaderboardType::CurrentPlayer;

 private:
  void FinishLoading(bool success, const SocialCallback& callback);

  bool loading = false;
  std::vector<ZrScoreGPGS> scores;
  std::optional<ZrScoreGPGS> localUserScore;
};

}  // namespace holdout
