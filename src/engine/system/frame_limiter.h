#pragma once

#include <chrono>

namespace holdout {

/// Paces the main loop and measures its frames.
class FrameLimiter {
 public:
  /// Sleeps until the next frame is due (not at all for a rate of 0) and gives the seconds since
  /// the last one.
  float WaitForNextFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace holdout
