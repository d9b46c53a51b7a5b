/*
 * Hands out elapsed real time in whole ticks, carrying what is cut off in `actual` so that short
 * steps still add up.
 */
#include "core/tweens/ignore_time_scale.h"

#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kTicksPerSecond = 100000;

}  // namespace

void IgnoreTimeScale::OnEnable() {
  timeStarted = true;
  lastRealTime = Time::UnscaledNow();
}

float IgnoreTimeScale::UpdateRealDeltaTime() {
  realTime = Time::UnscaledNow();
  float timeDelta = 0;
  if (timeStarted) {
    actual += std::max(0.0f, realTime - lastRealTime);
    timeDelta = std::trunc(actual * kTicksPerSecond) / kTicksPerSecond;
    actual -= timeDelta;
  }
  timeStarted = true;
  lastRealTime = realTime;
  // The full delta has already left `actual`, so anything above one second is dropped, not paid
  // out later.
  return std::min(timeDelta, 1.0f);
}

}  // namespace holdout
