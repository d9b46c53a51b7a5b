/*
 * Answers questions about time from the one FrameClock in the application state, which Advance
 * moves on by a clamped and then scaled step.
 */
#include "engine/system/time.h"

#include <algorithm>

#include "engine/system/app_state.h"

namespace holdout {

float Time::Delta() {
  const FrameClock& clock = AppState<FrameClock>();
  return clock.inPhysicsStep ? kFixedDelta : clock.delta;
}

float Time::UnscaledDelta() { return AppState<FrameClock>().unscaledDelta; }

float Time::Now() { return static_cast<float>(AppState<FrameClock>().now); }

float Time::UnscaledNow() { return static_cast<float>(AppState<FrameClock>().unscaledNow); }

int Time::Frame() { return AppState<FrameClock>().frame; }

float Time::Scale() { return AppState<FrameClock>().scale; }

void Time::SetScale(float scale) { AppState<FrameClock>().scale = std::max(scale, 0.0f); }

void FrameClock::Advance(float elapsed) {
  // An elapsed 0.5 at scale 0.5 gives an unscaled delta of 0.1 and a delta of 0.05, while
  // unscaledNow gains the full 0.5.
  unscaledDelta = std::clamp(elapsed, 0.0f, Time::kMaxDelta);
  delta = unscaledDelta * scale;
  now += delta;
  unscaledNow += std::max(elapsed, 0.0f);
  ++frame;
}

}  // namespace holdout
