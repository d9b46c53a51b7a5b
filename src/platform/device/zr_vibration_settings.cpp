/*
 * Supplies a preset for each listed vibration type and finds it by type. The constructor fills a
 * plain list, which is the editable form; the first lookup copies it into a map, and later lookups
 * read that map alone.
 */
#include "platform/device/zr_vibration_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void AndroidVibrationPreset::Describe(Fields<AndroidVibrationPreset>& fields) {
  fields.Add("type", &AndroidVibrationPreset::type);
  fields.Add("milliseconds", &AndroidVibrationPreset::milliseconds);
  fields.Add("amplitude", &AndroidVibrationPreset::amplitude);
  fields.Add("lowAmplitude", &AndroidVibrationPreset::lowAmplitude);
  fields.Add("disabled", &AndroidVibrationPreset::disabled);
}

void ZrVibrationSettings::Describe(Fields<ZrVibrationSettings>& fields) {
  fields.Add("isVibrationOn", &ZrVibrationSettings::isVibrationOn);
  fields.Add("vibrationSettingsList", &ZrVibrationSettings::vibrationSettingsList);
}

ZrVibrationSettings::ZrVibrationSettings() {
  using enum VibrationType;
  // The values are type, milliseconds, amplitude and lowAmplitude. The last one is not `disabled`,
  // which stays false for all of these. Here lowAmplitude is true for amplitudes up to 25 and
  // false from 50 up.
  vibrationSettingsList = {
      {Pop, 15, 10, true},
      {Peek, 15, 10, true},
      {NotificationError, 15, 20, true},
      {NotificationSuccess, 15, 20, true},
      {NotificationWarning, 15, 20, true},
      {ImpactLight, 10, 25, true},
      {ImpactMedium, 15, 100, false},
      {ImpactHeavy, 35, 200, false},
      {Selection, 15, 15, true},
      {Failed, 150, 70, false},
      {Cancel, 50, 70, false},
      {TryAgain, 150, 50, false},
      {Standard, 150, 50, false},
      {Alert, 150, 50, false},
  };
}

const AndroidVibrationPreset* ZrVibrationSettings::GetAndroidVibrationPreset(
    VibrationType type) const {
  const Presets& presets = DefaultAndroidPresets();
  const auto found = presets.find(type);
  // Points into the cached map, so it is valid only as long as these settings live.
  return found != presets.end() ? &found->second : nullptr;
}

const ZrVibrationSettings::Presets& ZrVibrationSettings::DefaultAndroidPresets() const {
  // Built once and never refreshed: a change to vibrationSettingsList after the first lookup has
  // no effect. The cache is mutable because lookups are const.
  if (!defaultAndroidPresets) {
    defaultAndroidPresets.emplace();
    for (const auto& preset : vibrationSettingsList)
      defaultAndroidPresets->emplace(preset.type, preset);
  }
  return *defaultAndroidPresets;
}

}  // namespace holdout
