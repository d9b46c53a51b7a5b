/*
 * Reads and writes each setting directly in the preference store, with no copy kept here, so a new
 * value counts from the next read. The numeric setters store what they are given and the getters
 * clamp it, so code that needs a usable value must go through a getter. Switches are stored as
 * whole numbers, and anything but 0 means on.
 */
#include "core/settings/global_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/system/storage/preferences.h"

namespace holdout {
namespace {

// The fallback is clamped too, so it has to lie within the range to come back unchanged. For the
// send rate, a stored 500 reads as 60, a stored 0 as 1, and with nothing stored the result is 40.
int ReadInt(std::string_view key, int fallback, TuningRange range) {
  return std::clamp(Preferences::GetInt(key, fallback), static_cast<int>(range.min),
                    static_cast<int>(range.max));
}

}  // namespace

float GlobalSettings::CharacterSpeed() {
  constexpr float kShipped = 4;
  const float stored = Preferences::GetFloat(CHARACTER_SPEED_PREFS_KEY, kShipped);
  // Clamping would let NaN through, since every comparison with it is false. An infinite value
  // also gives the shipped speed here, not an end of the range.
  if (!std::isfinite(stored)) return kShipped;
  return std::clamp(stored, static_cast<float>(kCharacterSpeedRange.min),
                    static_cast<float>(kCharacterSpeedRange.max));
}

void GlobalSettings::SetCharacterSpeed(float value) {
  // Stored as given: 12 is kept as 12 and read back as 8.
  Preferences::SetFloat(CHARACTER_SPEED_PREFS_KEY, value);
}

bool GlobalSettings::IsNetworkMessagesEnabled() {
  return Preferences::GetInt(IS_NETWORK_MESSAGES_ENABLED_PREFS_KEY) != 0;
}

void GlobalSettings::SetIsNetworkMessagesEnabled(bool value) {
  Preferences::SetInt(IS_NETWORK_MESSAGES_ENABLED_PREFS_KEY, value ? 1 : 0);
}

bool GlobalSettings::IsTrafficEnabled() {
  return Preferences::GetInt(IS_NETWORK_TRAFFIC_ENABLED_PREFS_KEY) != 0;
}

void GlobalSettings::SetIsTrafficEnabled(bool value) {
  Preferences::SetInt(IS_NETWORK_TRAFFIC_ENABLED_PREFS_KEY, value ? 1 : 0);
}

int GlobalSettings::SynchronizationSnapshotsCount() {
  return ReadInt(SYNCHRONIZATION_SNAPSHOTS_COUNT_PREFS_KEY, 1, kSnapshotsCountRange);
}

void GlobalSettings::SetSynchronizationSnapshotsCount(int value) {
  Preferences::SetInt(SYNCHRONIZATION_SNAPSHOTS_COUNT_PREFS_KEY, value);
}

int GlobalSettings::SynchronizationInterpolationType() {
  return ReadInt(INTERPOLATION_TYPE_PREFS_KEY, 3, kInterpolationTypeRange);
}

void GlobalSettings::SetSynchronizationInterpolationType(int value) {
  Preferences::SetInt(INTERPOLATION_TYPE_PREFS_KEY, value);
}

int GlobalSettings::NetworkSendRate() {
  return ReadInt(NETWORK_SEND_RATE_PREFS_KEY, 40, kSendRateRange);
}

void GlobalSettings::SetNetworkSendRate(int value) {
  Preferences::SetInt(NETWORK_SEND_RATE_PREFS_KEY, value);
}

int GlobalSettings::NetworkSendRateOnSerialize() {
  return ReadInt(NETWORK_SEND_RATE_ON_SERIALIZE_PREFS_KEY, 20, kSendRateRange);
}

void GlobalSettings::SetNetworkSendRateOnSerialize(int value) {
  Preferences::SetInt(NETWORK_SEND_RATE_ON_SERIALIZE_PREFS_KEY, value);
}

}  // namespace holdout
