#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/device/vibration_type.h"

namespace holdout {

/// The bridge to the device's vibration motor.
class ZrVibrationManager final : public Component {
 public:
  static constexpr std::string_view kClassName = "ZrVibrationManager";
  static constexpr std::string_view METHOD_PLAY_VIBRATION = "ZrVibrationManagerPlayVibration";

  /// The player's switch.
  static bool IsVibrationEnabled();
  static void SetIsVibrationEnabled(bool value);

  static void PlayVibration(VibrationType vibrationType);
  /// Whether the device has this pattern built in. None has here: they all come from presets.
  static bool IsVibrationAvailable(VibrationType) { return false; }
  void Initialize() {}
};

}  // namespace holdout
