#pragma once

#include <string>

#include "platform/analytics/analytics_keys.h"
#include "platform/analytics/analytics_parameters.h"

namespace holdout {

/// Sends an event to the game's backends, with "sec_in_game" between the two lists.
void LogProgressEvent(const std::string& name, AnalyticsParameters parameters = {},
                      const AnalyticsParameters& trailing = {});

}  // namespace holdout
