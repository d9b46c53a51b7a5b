#include "core/settings/global_settings.h"

#include "engine/system/storage/preferences.h"

namespace holdout {

float GlobalSettings::CharacterSpeed() {
  return Preferences::GetFloat(CHARACTER_SPEED_PREFS_KEY, 4);
}

void GlobalSettings::SetCharacterSpeed(float value) {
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
  return Preferences::GetInt(SYNCHRONIZATION_SNAPSHOTS_COUNT_PREFS_KEY, 1);
}

void GlobalSettings::SetSynchronizationSnapshotsCount(int value) {
  Preferences::SetInt(SYNCHRONIZATION_SNAPSHOTS_COUNT_PREFS_KEY, value);
}

int GlobalSettings::SynchronizationInterpolationType() {
  return Preferences::GetInt(INTERPOLATION_TYPE_PREFS_KEY, 3);
}

void GlobalSettings::SetSynchronizationInterpolationType(int value) {
  Preferences::SetInt(INTERPOLATION_TYPE_PREFS_KEY, value);
}

int GlobalSettings::NetworkSendRate() {
  return Preferences::GetInt(NETWORK_SEND_RATE_PREFS_KEY, 40);
}

void GlobalSettings::SetNetworkSendRate(int value) {
  Preferences::SetInt(NETWORK_SEND_RATE_PREFS_KEY, value);
}

int GlobalSettings::NetworkSendRateOnSerialize() {
  return Preferences::GetInt(NETWORK_SEND_RATE_ON_SERIALIZE_PREFS_KEY, 20);
}

void GlobalSettings::SetNetworkSendRateOnSerialize(int value) {
  Preferences::SetInt(NETWORK_SEND_RATE_ON_SERIALIZE_PREFS_KEY, value);
}

}  // namespace holdout
