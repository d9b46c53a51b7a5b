#pragma once

#include <span>

#include "engine/animation/animation_controller.h"

namespace holdout {

/// The shares of a state's clips for the present parameter values; they add up to 1.
AnimationController::ClipWeights BlendWeights(const AnimationController::State& state,
                                              std::span<const float> parameters);

/// The root motion of a blend. Its speed is the blend of the clips' speeds, so that walking between
/// two authored directions is no slower than along one.
Vec3 BlendVelocity(const AnimationController::State& state,
                   const AnimationController::ClipWeights& weights);

}  // namespace holdout
