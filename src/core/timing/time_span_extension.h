#pragma once

#include <string>

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// Durations as timers show them. A negative span shows as zeros.
class TimeSpanExtension {
 public:
  /// A day or more shows its days, then hours and minutes: "3D 02:05".
  static std::string ToHHMMSS(TimeSpan span);
  /// These drop the larger units.
  static std::string ToHHMM(TimeSpan span);
  static std::string ToMMSS(TimeSpan span);
};

}  // namespace holdout
