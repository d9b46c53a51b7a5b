#pragma once

#include <vector>

namespace holdout {

template <class T>
class Fields;

/// One stage of the zone: how much it hurts, how long it waits and how fast it closes.
struct KillZoneStageConfig {
  static void Describe(Fields<KillZoneStageConfig>& fields);

  float damage = 0;                ///< Per tick.
  float delayBeforeNarrowing = 0;  ///< Seconds.
  float narrowingSpeed = 0;        ///< Units of radius per second.
};

/// How the zone closes in, stage by stage.
struct KillZoneConfig {
  static void Describe(Fields<KillZoneConfig>& fields);

  /// Rejects stages with which a match would never end.
  void OnLoaded() const;

  float damageFrequency = 0;  ///< Seconds outside for each tick of damage.
  std::vector<KillZoneStageConfig> stagesSetups;
};

}  // namespace holdout
