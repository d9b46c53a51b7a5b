#pragma once

#include <string>

#include "platform/analytics/analytics_parameters.h"

namespace holdout {

/// The engine's own analytics service. While it is switched off it sends nothing.
class OmniAnalytics {
 public:
  static bool IsEnabled();
  static void SetEnabled(bool value);
  static void CustomEvent(const std::string& name, const AnalyticsParameters& parameters = {});
};

}  // namespace holdout
