#pragma once

#include <string>
#include <string_view>

#include "engine/system/device_plugin.h"

namespace holdout {

/// The bridge to the second of the two install-attribution services.
class ZrTenjinManager {
 public:
  static constexpr std::string_view kClassName = "ZrTenjinManager";
  static constexpr std::string_view METHOD_SET_USER_CONSENT = "ZrTenjinManagerSetUserConsent";
  static constexpr std::string_view METHOD_INIT = "ZrTenjinManagerInit";
  static constexpr std::string_view METHOD_LOG_EVENT = "ZrTenjinManagerLogEvent";
  static constexpr std::string_view METHOD_LOG_EVENT_WITH_PARAM =
      "ZrTenjinManagerLogEventWithParam";

  /// The choice is about personalised ads, so this service is told true either way.
  static void SetUserConsent(bool isConsentAvailable);
  static void Initialize();
  static void LogEvent(const std::string& eventName, const PluginText& value);
};

}  // namespace holdout
