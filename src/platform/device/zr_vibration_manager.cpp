/*
 * Stores the player's vibration switch and turns a vibration type into a call to the Android side.
 * A request passes the player's switch, then the settings' own switch, then the lookup of a
 * preset; failing one of them ends it silently.
 */
#include "platform/device/zr_vibration_manager.h"

#include "core/storage/custom_player_prefs.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/device/zr_vibration_settings.h"

namespace holdout {
namespace {

constexpr std::string_view kPreferenceKey = "Vibration";

}  // namespace

bool ZrVibrationManager::IsVibrationEnabled() {
  // Counts as on until a value has been stored.
  return CustomPlayerPrefs::GetBool(kPreferenceKey, true);
}

void ZrVibrationManager::SetIsVibrationEnabled(bool value) {
  CustomPlayerPrefs::SetBool(kPreferenceKey, value);
}

void ZrVibrationManager::PlayVibration(VibrationType vibrationType) {
  if (!IsVibrationEnabled()) return;
  const auto& settings = ZrVibrationSettings::Instance();
  if (vibrationType == VibrationType::None || !settings.IsVibrationOn()) return;
  const AndroidVibrationPreset* preset = settings.GetAndroidVibrationPreset(vibrationType);
  if (!preset || preset->disabled) return;
  // The arguments go by position: duration, strength, then the low-amplitude flag. With the
  // built-in list, ImpactHeavy sends 35, 200, false.
  ZrAndroidJavaSingletone<ZrVibrationManager>::CallStatic(
      METHOD_PLAY_VIBRATION, {preset->milliseconds, preset->amplitude, preset->lowAmplitude});
}

}  // namespace holdout
