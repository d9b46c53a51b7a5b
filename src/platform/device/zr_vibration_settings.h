#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/singletons/scriptable_singleton.h"
#include "platform/device/vibration_type.h"

namespace holdout {

template <class T>
class Fields;

struct AndroidVibrationPreset {
  static void Describe(Fields<AndroidVibrationPreset>& fields);

  VibrationType type = VibrationType::None;
  int64_t milliseconds = 0;
  int amplitude = 0;
  bool lowAmplitude = false;
  bool disabled = false;
};

/// How long and how hard each kind of vibration is.
class ZrVibrationSettings : public ScriptableSingleton<ZrVibrationSettings> {
 public:
  using Presets = std::map<VibrationType, AndroidVibrationPreset>;

  static void Describe(Fields<ZrVibrationSettings>& fields);
  ZrVibrationSettings();

  bool IsVibrationOn() const { return isVibrationOn; }
  /// Null for a type that the list lacks.
  const AndroidVibrationPreset* GetAndroidVibrationPreset(VibrationType type) const;
  /// Made from the list on first use; of two entries for one type, the first counts.
  const Presets& DefaultAndroidPresets() const;

  bool isVibrationOn = true;
  std::vector<AndroidVibrationPreset> vibrationSettingsList;

 private:
  mutable std::optional<Presets> defaultAndroidPresets;
};

}  // namespace holdout
