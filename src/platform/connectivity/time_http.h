#pragma once

#include <string>
#include <string_view>

#include "core/behaviour/base_behaviour.h"
#include "core/singletons/scriptable_singleton.h"
#include "engine/system/calendar/date_time.h"

namespace holdout {

struct HttpResponse;

struct TimeServiceSettings : ScriptableSingleton<TimeServiceSettings> {
  static void Describe(Fields<TimeServiceSettings>& fields);

  /// Without one, the device answers for the service and nothing is sent.
  std::string baseAddress;
};

/// A running clock that is set from the time service; its requests also tell whether we are online.
class TimeHTTP final : public BaseBehaviour {
 public:
  static constexpr std::string_view TIME_HTTP = "/v1/info/time?build=";
  static constexpr std::string_view TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss.fffZ";

  static void Describe(Fields<TimeHTTP>& fields);

  /// UTC, so that it can be stored and compared across runs whatever the zone and summer time;
  /// convert it only to show it. It counts up from the zero date until the first request has ended.
  DateTime Time() const { return currentGlobalTime; }
  /// Only a full fetch, not a check, reaches the handlers of `HttpManager`.
  void GetTime(bool isOnlyCheckConnection);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void Receive(const HttpResponse& response, bool isOnlyCheckConnection);

  float intervalOfConnectionChecking = 5;  ///< Seconds.

  DateTime currentGlobalTime = DateTime::MinValue().WithKind(DateTimeKind::Utc);
  float currentTime = 0;  ///< Seconds since the last check.
  bool isClockSet = false;
  bool wasDelivered = false;
  bool hasWarnedOfAddress = false;
};

}  // namespace holdout
