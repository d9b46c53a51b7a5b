#pragma once

#include <string_view>

namespace holdout {

/// The values of a setting that a match can be played with, ends included.
struct TuningRange {
  constexpr bool Contains(double value) const { return min <= value && value <= max; }

  double min = 0;
  double max = 0;
};

/// Tuning values that live in the preference store, so that they outlast a restart.
class GlobalSettings {
 public:
  static constexpr std::string_view CHARACTER_SPEED_PREFS_KEY = "CharacterSpeed";
  static constexpr std::string_view SYNCHRONIZATION_SNAPSHOTS_COUNT_PREFS_KEY = "SnapshotsCount";
  static constexpr std::string_view INTERPOLATION_TYPE_PREFS_KEY = "InterpolationType";
  static constexpr std::string_view NETWORK_SEND_RATE_PREFS_KEY = "NetworkSendRate";
  static constexpr std::string_view NETWORK_SEND_RATE_ON_SERIALIZE_PREFS_KEY =
      "NetworkSendRateOnSerialize";
  static constexpr std::string_view IS_NETWORK_MESSAGES_ENABLED_PREFS_KEY =
      "NetworkMessagesEnabled";
  static constexpr std::string_view IS_NETWORK_TRAFFIC_ENABLED_PREFS_KEY = "TrafficEnabled";

  // A stored value beyond its range, from a hand-edited file, is read as the nearest end. Beyond
  // twice the shipped speed a tap carries a fighter out of the island and bots run into the zone.
  static constexpr TuningRange kCharacterSpeedRange{2, 8};
  static constexpr TuningRange kSnapshotsCountRange{1, 10};
  static constexpr TuningRange kInterpolationTypeRange{0, 3};
  static constexpr TuningRange kSendRateRange{1, 60};  ///< Per second.

  /// Everyone's top speed, in units per second.
  static float CharacterSpeed();
  static void SetCharacterSpeed(float value);

  // Either of these brings up the network messages in a match.
  static bool IsNetworkMessagesEnabled();
  static void SetIsNetworkMessagesEnabled(bool value);
  static bool IsTrafficEnabled();
  static void SetIsTrafficEnabled(bool value);

  // Stored and shown, with no effect on an offline match.
  static int SynchronizationSnapshotsCount();
  static void SetSynchronizationSnapshotsCount(int value);
  static int SynchronizationInterpolationType();
  static void SetSynchronizationInterpolationType(int value);
  static int NetworkSendRate();
  static void SetNetworkSendRate(int value);
  static int NetworkSendRateOnSerialize();
  static void SetNetworkSendRateOnSerialize(int value);
};

}  // namespace holdout
