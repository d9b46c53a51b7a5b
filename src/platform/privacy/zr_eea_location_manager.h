#pragma once

#include <functional>
#include <string_view>

namespace holdout {

/// The bridge that asks whether the device is where consent must be asked for.
class ZrEeaLocationManager {
 public:
  static constexpr std::string_view kClassName = "ZrEeaLocationManager";
  static constexpr std::string_view METHOD_REQUEST_LOCATION = "ZrEEALocationManagerRequestLocation";
  static constexpr std::string_view METHOD_IS_LOCATION_IN_EEA_OR_UKNOWN =
      "ZrEEALocationManagerIsLocationInEEAOrUknown";
  static constexpr std::string_view METHOD_IS_LOCATION_RECEIVED =
      "ZrEEALocationManagerIsLocationReceived";

  /// Answers on the main loop. Requests made while one is running share its answer.
  static void RequestIsEeaLocation(std::function<void(bool)> callback);
  static bool IsLocationInEeaOrUnknown();
  static bool IsLocationReceived();
};

}  // namespace holdout
