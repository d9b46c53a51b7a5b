#pragma once

#include <string>
#include <string_view>

#include "platform/bridge/text_parameters.h"

namespace holdout {

/// The bridge to the first of the two install-attribution services.
class ZrAppsflyerManager {
 public:
  static constexpr std::string_view kClassName = "ZrAppsflyerManager";
  static constexpr std::string_view METHOD_SET_USER_CONSENT = "ZrAppsflyerSetUserConsent";
  static constexpr std::string_view METHOD_INIT = "ZrAppsflyerInit";
  static constexpr std::string_view METHOD_LOG_RICH_EVENT = "ZrAppsflyerLogRichEvent";
  static constexpr std::string_view METHOD_GET_USER_ID = "ZrAppsflyerGetUserID";

  /// The choice is about personalised ads, so this service is told true either way.
  static void SetUserConsent(bool isConsentAvailable);
  static void Initialize();
  static void LogEvent(const std::string& eventName, const PluginText& value);
  static void LogRichEvent(const std::string& eventName,
                           const std::optional<TextParameters>& parameters);
  static PluginText ZrAppsFlyerGetAppsFlyerUID();
};

}  // namespace holdout
