#pragma once

#include "core/motion/float_value_smoother.h"

namespace holdout {

template <class T>
class Fields;

/// How a fighter falls and glides. Speeds are in units per second.
struct CharacterAirConfig {
  static void Describe(Fields<CharacterAirConfig>& fields);

  float downSpeedFree = 1;
  float downSpeedWithParachute = 1;
  float downAcceleration = 3;  ///< Added to the sinking speed at full forward stick.
  float frontSpeed = 1;
  FloatValueSmoother rollAngleSmoother;  ///< Degrees.
  FloatValueSmoother pitchAngleSmoother;
  float forcedPlanerOpenHeight = 0;
  float landingStartHeight = 0;
  FloatValueSmoother planerFlightBlendFrontSmoother;
  FloatValueSmoother planerFlightBlendSideSmoother;

  float bodyAngularVelocity = 5;        ///< How fast the body follows its sway.
  float bodyPeriodicMotionSize = 20;    ///< Degrees.
  float bodyPeriodicMotionDrag = 0.5f;  ///< Seconds per radian of the sway.
  float bodyWeightReduce = 2;           ///< How fast the sway fades as the body tilts.
  float footAmplitude = 0.2f;
  float footDrift = 0.2f;
  float footWeightReduce = 2;
};

}  // namespace holdout
