/*
 * Passes one event to the backends whose bits are set in the given type. LogEvent walks a table
 * that pairs each flag with a function, and that function writes a debug line, then converts the
 * value to the form its backend takes. The forms differ, so the value has to suit every backend
 * chosen, or the conversion throws.
 */
#include "platform/analytics/analytics_manager.h"

#include "core/debug/custom_debug.h"
#include "platform/analytics/omni_analytics.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "platform/sdk/zr_tenjin_manager.h"

namespace holdout {
namespace {

using AnalyticsType = AnalyticsManager::AnalyticsType;

std::string TextOf(const AnalyticsValue& value) {
  // Parameters make std::get throw std::bad_variant_access.
  return value.IsNull() ? "" : std::get<std::string>(value.content);
}

void LogTenjinEvent(const std::string& eventName, const AnalyticsValue& value) {
  CustomDebug::Log("LogTenjinEvent - {}", eventName);
  ZrTenjinManager::LogEvent(eventName, TextOf(value));
}

void LogAppsflyerEvent(const std::string& eventName, const AnalyticsValue& value) {
  CustomDebug::Log("LogAppsflyerEvent - {}", eventName);
  ZrAppsflyerManager::LogEvent(eventName, TextOf(value));
}

void LogFacebookEvent(const std::string& eventName, const AnalyticsValue& value) {
  CustomDebug::Log("LogFacebookEvent - {}", eventName);
  // Only an event without a value is sent on. A text or parameters leaves just the debug line,
  // with no exception.
  if (value.IsNull()) ZrFacebookManager::LogEvent(eventName, 0, std::nullopt);
}

void LogFirebaseEvent(const std::string& eventName, const AnalyticsValue& value) {
  CustomDebug::Log("LogFirebaseEvent - {}", eventName);
  if (value.IsNull()) return ZrFirebaseManager::LogEvent(eventName);
  // A text throws here, after the debug line has been written.
  ZrFirebaseManager::LogEvent(eventName, std::get<AnalyticsParameters>(value.content));
}

void LogOmniEvent(const std::string& eventName, const AnalyticsValue& value) {
  CustomDebug::Log("LogOmniEvent - {}", eventName);
  if (value.IsNull()) return OmniAnalytics::CustomEvent(eventName);
  OmniAnalytics::CustomEvent(eventName, std::get<AnalyticsParameters>(value.content));
}

struct Backend {
  AnalyticsType flag;
  void (*log)(const std::string& eventName, const AnalyticsValue& value);
};

// The order here is the order of sending, and an exception stops the walk. Parameters sent to All
// throw at Tenjin, before any backend has been reached.
constexpr Backend kAnalyticsEventsByType[] = {
    {AnalyticsType::Tenjin, LogTenjinEvent},     {AnalyticsType::Appsflyer, LogAppsflyerEvent},
    {AnalyticsType::Facebook, LogFacebookEvent}, {AnalyticsType::Firebase, LogFirebaseEvent},
    {AnalyticsType::Omni, LogOmniEvent},
};

}  // namespace

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsValue& value,
                                AnalyticsType type) {
  for (const Backend& backend : kAnalyticsEventsByType) {
    // True when the flag's bit is already in the type. For kGameBackends, 24 | 8 is 24, so
    // Firebase is called, while 24 | 1 is 25, so Tenjin is not. None matches no backend.
    if ((type | backend.flag) == type) backend.log(eventName, value);
  }
}

}  // namespace holdout
