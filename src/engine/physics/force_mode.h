#pragma once

namespace holdout {

/// The ways of pushing a rigid body.
enum class ForceMode {
  Force = 0,           ///< Acts over the next physics step; heavy bodies move less.
  Impulse = 1,         ///< Acts at once; heavy bodies move less.
  VelocityChange = 2,  ///< Acts at once, whatever the mass.
  Acceleration = 5,    ///< Acts over the next physics step, whatever the mass.
};

}  // namespace holdout
