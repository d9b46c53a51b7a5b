/*
 * Loads the zone's timing and damage and refuses settings that the zone's arithmetic can't work
 * with.
 */
#include "match/zone/kill_zone_config.h"

#include <stdexcept>

#include "engine/content/fields.h"

namespace holdout {

void KillZoneStageConfig::Describe(Fields<KillZoneStageConfig>& fields) {
  fields.Add("damage", &KillZoneStageConfig::damage);
  fields.Add("delayBeforeNarrowing", &KillZoneStageConfig::delayBeforeNarrowing);
  fields.Add("narrowingSpeed", &KillZoneStageConfig::narrowingSpeed);
}

void KillZoneConfig::Describe(Fields<KillZoneConfig>& fields) {
  fields.Add("damageFrequency", &KillZoneConfig::damageFrequency);
  fields.Add("stagesSetups", &KillZoneConfig::stagesSetups);
}

// The controller divides the shrinkage by the number of stages and starts with the first, so there
// must be one. Each stage divides its radius change by its speed, so zero would give no finite
// duration.
void KillZoneConfig::OnLoaded() const {
  if (stagesSetups.empty()) throw std::invalid_argument("the zone needs at least one stage");
  for (const KillZoneStageConfig& stage : stagesSetups) {
    if (stage.narrowingSpeed <= 0) throw std::invalid_argument("narrowingSpeed must be above 0");
  }
}

}  // namespace holdout
