#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// A stored time as the instant in UTC, which is how every time is kept and compared. Times are
/// told apart by their zone: one written with a zone ("Z", "+02:00") is read as that instant,
/// while one without, as older versions wrote them, was the device's local time then. The zero
/// date means "never", in whatever zone it was written.
inline DateTime AsUtc(DateTime stored) {
  if (stored == DateTime::MinValue()) return DateTime::MinValue().WithKind(DateTimeKind::Utc);
  return stored.ToUniversalTime();
}

/// A moment kept in the preferences as text, to be compared with the clock in a later run. It is
/// written in UTC with its "Z", so that a new time zone or a change of summer time does not move
/// it.
inline std::string UtcStamp(DateTime moment) {
  return moment.ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ssZ");
}

/// The moment in UTC, read as `AsUtc` tells; empty for a text that is no date.
inline std::optional<DateTime> ReadUtcStamp(std::string_view text) {
  const std::optional<DateTime> moment = DateTime::TryParseUtc(text);
  if (!moment) return std::nullopt;
  return AsUtc(*moment);
}

}  // namespace holdout
