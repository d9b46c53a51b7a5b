/*
 * Stamps an event with the time in game, read from the save data's statistics at the moment of the
 * call. The parameter list is taken by value and extended, so the caller's own list stays as it
 * was.
 */
#include "progression/progress_analytics.h"

#include "platform/analytics/analytics_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

void LogProgressEvent(const std::string& name, AnalyticsParameters parameters,
                      const AnalyticsParameters& trailing) {
  const StatisticsData& statistics = SaveManager::Instance().GetData().GetStatisticsData();
  parameters.push_back({"sec_in_game", statistics.GetSecondsFromStart()});
  parameters.insert(parameters.end(), trailing.begin(), trailing.end());
  AnalyticsManager::LogEvent(name, std::move(parameters), AnalyticsManager::kGameBackends);
}

}  // namespace holdout
