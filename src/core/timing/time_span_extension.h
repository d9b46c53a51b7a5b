#pragma once

#include <string>

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// Durations as timers show them. Larger units are dropped, and a negative span shows as zeros.
class TimeSpanExtension {
 public:
  static std::string ToHHMMSS(TimeSpan span);
  static std::string ToHHMM(TimeSpan span);
  static std::string ToMMSS(TimeSpan span);
};

}  // namespace holdout
