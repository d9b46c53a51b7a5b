/*
 * Binds the fall and glide settings to named content fields.
 */
#include "characters/air/character_air_config.h"

#include "engine/content/fields.h"

namespace holdout {

void CharacterAirConfig::Describe(Fields<CharacterAirConfig>& fields) {
  using Self = CharacterAirConfig;
  fields.Add("downSpeedFree", &Self::downSpeedFree);
  fields.Add("downSpeedWithParachute", &Self::downSpeedWithParachute);
  fields.Add("downAcceleration", &Self::downAcceleration);
  fields.Add("frontSpeed", &Self::frontSpeed);
  // The smoothers are the required fields; the plain numbers have defaults in the struct. The
  // controller copies this pair when it is created, to tilt the hanging body.
  fields.Add("rollAngleSmoother", &Self::rollAngleSmoother).Required();
  fields.Add("pitchAngleSmoother", &Self::pitchAngleSmoother).Required();
  fields.Add("forcedPlanerOpenHeight", &Self::forcedPlanerOpenHeight);
  fields.Add("landingStartHeight", &Self::landingStartHeight);
  // Copied by each flight state when it is built, to smooth the lean it sends to the animators.
  fields.Add("planerFlightBlendFrontSmoother", &Self::planerFlightBlendFrontSmoother).Required();
  fields.Add("planerFlightBlendSideSmoother", &Self::planerFlightBlendSideSmoother).Required();
  fields.Add("bodyAngularVelocity", &Self::bodyAngularVelocity);
  fields.Add("bodyPeriodicMotionSize", &Self::bodyPeriodicMotionSize);
  fields.Add("bodyPeriodicMotionDrag", &Self::bodyPeriodicMotionDrag);
  fields.Add("bodyWeightReduce", &Self::bodyWeightReduce);
  fields.Add("footAmplitude", &Self::footAmplitude);
  fields.Add("footDrift", &Self::footDrift);
  fields.Add("footWeightReduce", &Self::footWeightReduce);
}

}  // namespace holdout
