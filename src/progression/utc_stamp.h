#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// A moment kept in the preferences as text, to be compared with the clock in a later run. It is
/// written in UTC with its "Z", so that a new time zone or a change of summer time does not move
/// it; a stamp without a zone, as older versions wrote them, is read as local time.
inline std::string UtcStamp(DateTime moment) {
  return moment.ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ssZ");
}

/// The moment in UTC; empty for a text that is no date.
inline std::optional<DateTime> ReadUtcStamp(std::string_view text) {
  const std::optional<DateTime> moment = DateTime::TryParse(text);
  if (!moment) return std::nullopt;
  return moment->ToUniversalTime();
}

}  // namespace holdout
