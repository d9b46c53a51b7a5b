#pragma once

#include "engine/content/fields.h"

namespace holdout {

/// How well the bots fight. Times are in seconds; each is drawn between its two bounds.
struct AIFightSettings {
  static void Describe(Fields<AIFightSettings>& fields) {
    using Self = AIFightSettings;
    fields.Add("minAwadingDeviation", &Self::minAwadingDeviation);
    fields.Add("maxAwadingDeviation", &Self::maxAwadingDeviation);
    fields.Add("firstShootDelayMin", &Self::firstShootDelayMin);
    fields.Add("firstShootDelayMax", &Self::firstShootDelayMax);
    fields.Add("waitBetweenShootsMin", &Self::waitBetweenShootsMin);
    fields.Add("waitBetweenShootsMax", &Self::waitBetweenShootsMax);
    fields.Add("minShotDeviation", &Self::minShotDeviation);
    fields.Add("maxShotDeviation", &Self::maxShotDeviation);
    fields.Add("lockAimingOnEnemy", &Self::lockAimingOnEnemy);
  }

  // The radius of the circle in which a bot dodges.
  float minAwadingDeviation = 2;
  float maxAwadingDeviation = 4;
  float firstShootDelayMin = 2;
  float firstShootDelayMax = 4;
  float waitBetweenShootsMin = 0.5f;
  float waitBetweenShootsMax = 1.5f;
  float minShotDeviation = 1;  ///< How far beside a standing enemy it aims.
  float maxShotDeviation = 1;  ///< The same for a first shot, or an enemy that runs across.
  bool lockAimingOnEnemy = false;
};

}  // namespace holdout
