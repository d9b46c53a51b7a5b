#pragma once

#include "platform/social/social_records.h"

namespace holdout {

/// An achievement of the games service, with the player's progress in it.
struct ZrAchievementGPGS {
  ZrAchievementGPGS() = default;
  explicit ZrAchievementGPGS(const ZrNativeAchievement& native);

  bool IsIncremental() const { return type == ZrAchievementType::Incremental; }
  bool Hidden() const { return state == ZrAchievementState::Hidden; }
  bool Completed() const { return state == ZrAchievementState::Unlocked; }
  const std::string& UnachievedDescription() const { return achievedDescription; }
  /// Throws `NotImplementedError` for an incremental one.
  void ReportProgress(SocialCallback callback) const;

  std::string id;
  double percentCompleted = 0;
  DateTime lastReportedDate;
  std::string title;
  std::string achievedDescription;
  int points = 0;
  int currentSteps = 0;
  int totalSteps = 0;
  ZrAchievementState state = ZrAchievementState::Unlocked;
  ZrAchievementType type = ZrAchievementType::Standart;
};

}  // namespace holdout
