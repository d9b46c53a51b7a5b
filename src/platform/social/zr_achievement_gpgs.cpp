/*
 * Builds the game's achievement from the plugin's record, with a percentage worked out from steps
 * or state, and reports a one-step achievement through `ZrSocialGPGS`.
 */
#include "platform/social/zr_achievement_gpgs.h"

#include "platform/social/zr_social_gpgs.h"

namespace holdout {
namespace {

// 5 of 20 steps give 25, and the 100.0 keeps the division from dropping fractions. A total of 0
// gives 0 instead of a division by zero. Without steps there is only 0 or 100.
double PercentCompleted(const ZrNativeAchievement& native) {
  if (native.type == ZrAchievementType::Incremental) {
    return native.totalSteps > 0 ? 100.0 * native.currentSteps / native.totalSteps : 0;
  }
  return native.state == ZrAchievementState::Unlocked ? 100 : 0;
}

}  // namespace

ZrAchievementGPGS::ZrAchievementGPGS(const ZrNativeAchievement& native)
    : id(native.id),
      percentCompleted(PercentCompleted(native)),
      lastReportedDate(native.LastReportedDate()),
      title(native.name),
      achievedDescription(native.description),
      points(static_cast<int>(native.xpValue)),
      currentSteps(native.currentSteps),
      totalSteps(native.totalSteps),
      state(native.state),
      type(native.type) {}

void ZrAchievementGPGS::ReportProgress(SocialCallback callback) const {
  if (IsIncremental()) throw NotImplementedError("ReportProgress of an incremental achievement");
  ZrSocialGPGS::Instance().ReportProgress(id, percentCompleted, std::move(callback));
}

}  // namespace holdout
