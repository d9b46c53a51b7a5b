#include "engine/system/frame_limiter.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace holdout {

float FrameLimiter::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond > 0) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Counting from when the last frame was due makes up for oversleeping, but not for a slow
    // frame.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  const auto now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace holdout
