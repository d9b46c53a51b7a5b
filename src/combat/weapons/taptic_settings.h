#pragma once

#include "platform/device/vibration_type.h"

namespace holdout {

template <class T>
class Fields;

/// How a weapon feels through a device that can vibrate.
struct TapticSettings {
  static void Describe(Fields<TapticSettings>& fields);

  VibrationType shootingVibrationType{};
  VibrationType hitVibrationType{};
};

}  // namespace holdout
