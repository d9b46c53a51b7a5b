#pragma once

#include <initializer_list>
#include <string>
#include <variant>

#include "platform/analytics/analytics_keys.h"
#include "platform/analytics/analytics_parameters.h"

namespace holdout {

/// What an event carries: nothing, a text, or parameters.
struct AnalyticsValue {
  AnalyticsValue() = default;
  AnalyticsValue(std::nullptr_t) {}
  explicit AnalyticsValue(std::string text) : content(std::move(text)) {}
  AnalyticsValue(AnalyticsParameters parameters) : content(std::move(parameters)) {}
  AnalyticsValue(std::initializer_list<AnalyticsParameter> parameters)
      : content(AnalyticsParameters(parameters)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(content); }

  std::variant<std::monostate, std::string, AnalyticsParameters> content;
};

/// Sends an event to the chosen analytics backends:
///
///     AnalyticsManager::LogEvent(AnalyticsKeys::GAME::SKIP_REWARD,
///                                {{"match_number", 3}, {"sec_in_game", seconds}},
///                                AnalyticsManager::kGameBackends);
class AnalyticsManager {
 public:
  enum class AnalyticsType {
    None = 0,
    Tenjin = 1,
    Appsflyer = 2,
    Facebook = 4,
    Firebase = 8,
    Omni = 16,
    All = 31,
  };

  friend constexpr AnalyticsType operator|(AnalyticsType left, AnalyticsType right) {
    return static_cast<AnalyticsType>(static_cast<int>(left) | static_cast<int>(right));
  }

  /// `Firebase` and `Omni`, where events about play go.
  static constexpr auto kGameBackends = static_cast<AnalyticsType>(24);
  /// `Tenjin` and `Appsflyer`, where the counted milestones go.
  static constexpr auto kAttributionBackends = static_cast<AnalyticsType>(3);

  /// Throws when a chosen backend cannot take the value: the first two take no parameters, the last
  /// two no text.
  static void LogEvent(const std::string& eventName, const AnalyticsValue& value,
                       AnalyticsType type);
};

}  // namespace holdout
