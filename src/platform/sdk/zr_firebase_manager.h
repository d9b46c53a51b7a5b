/*
 * Declares a class of static methods over the Firebase plugin, together with the Java names it
 * calls and the fetch status it reports. Callers give consent, then initialize, then log events or
 * read settings; results that come later arrive through events or a callback. No object is needed,
 * as the state lives behind the static methods.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/system/device_plugin.h"
#include "platform/analytics/analytics_parameters.h"

namespace holdout {

// The plugin sends the status as an int that is cast straight to this type, so the numbers must
// stay in step with it. The cast does not check the range: a 7 would arrive as an unnamed value,
// so a switch needs a default.
enum class RemoteConfigFetchStatus { NoFetchYet = 0, Success = 1, Failure = 2, Throttled = 3 };

/// The bridge to game analytics, remote configuration and the instance id.
class ZrFirebaseManager {
 public:
  static constexpr std::string_view kClassName = "ZrFirebaseManager";
  // The method texts are looked up by name at run time, so the C++ compiler cannot notice a
  // misspelt one.
  static constexpr std::string_view METHOD_SET_USER_CONSENT = "ZrFirebaseSetUserConsent";
  static constexpr std::string_view METHOD_INIT = "ZrFirebaseInit";
  static constexpr std::string_view METHOD_FETCH_INSTANCE_ID = "ZrFirebaseFetchInstanceId";
  static constexpr std::string_view METHOD_LOG_EVENT = "ZrFirebaseLogEvent";
  static constexpr std::string_view METHOD_LOG_EVENT_PARAMS = "ZrFirebaseLogEventParams";
  static constexpr std::string_view METHOD_LOG_EVENT_INT = "ZrFirebaseLogEventInt";
  static constexpr std::string_view METHOD_SET_USER_PROPERTY = "ZrFirebaseSetUserProperty";
  static constexpr std::string_view METHOD_FETCH_FLOAT = "ZrFirebaseGetRemoteConfigFloat";
  static constexpr std::string_view METHOD_FETCH_INT = "ZrFirebaseGetRemoteConfigInt";
  // The float and int texts say Get, while the bool and string ones say Fetch. Copy them exactly
  // instead of following the pattern of the constants.
  static constexpr std::string_view METHOD_FETCH_BOOL = "ZrFirebaseFetchRemoteConfigBool";
  static constexpr std::string_view METHOD_FETCH_STRING = "ZrFirebaseFetchRemoteConfigString";
  static constexpr std::string_view METHOD_FETCH_BYTE_ARRAY = "ZrFirebaseFetchRemoteByteArray";

  // Raised during Initialize, so subscribe before calling it; later on, IsInitialized gives the
  // answer.
  static Event<>& OnInitialize();
  // Raised on the plugin's thread.
  static Event<RemoteConfigFetchStatus>& OnRemoteConfigDidFetch();
  static Event<const PluginText&>& OnPredictComplete();

  /// The choice is about personalised ads, so this service is told true either way.
  static void SetUserConsent(bool isConsentAvailable);
  static void Initialize();
  static bool IsInitialized();
  static void SetIsInitialized(bool value);
  /// Only the latest callback is answered, on the plugin's thread.
  static void FetchInstanceId(std::function<void(const PluginText&)> callback);

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
  // Takes whole numbers only. A fraction has to go through the parameters overload, which can hold
  // a double.
  static void LogEvent(const std::string& name, int value);
  static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);

  // True after the first fetch answer, whatever its status; the event carries the status itself.
  static bool IsRemoteConfigDidFetched();
  static float GetRemoteSettingsFloat(const std::string& key);
  static int GetRemoteSettingsInt(const std::string& key);
  static bool GetRemoteSettingsBool(const std::string& key);
  static PluginText GetRemoteSettingsString(const std::string& key);

  // This plugin offers neither.
  static void SetScreenName(const std::string& /*screenName*/, const std::string& /*screenClass*/) {
  }
  static void PredictPurchase(std::span<const float> /*inputArray*/) {}
  static void PredictComplete(const PluginText& predictOutput);
};

}  // namespace holdout
