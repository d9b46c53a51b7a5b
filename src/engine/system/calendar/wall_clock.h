#pragma once

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// The device's date, time and zone. The game reads it through `DateTime::Now`.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// How far local time is ahead of UTC at that instant.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

/// The operating system's clock and zone.
class SystemClock final : public WallClock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

/// A clock that moves only when told to, in a zone without summer time.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(DateTime utc, TimeSpan offset = {}) : now(utc), offset(offset) {}

  DateTime UtcNow() const override { return now.WithKind(DateTimeKind::Utc); }
  TimeSpan UtcOffset(DateTime) const override { return offset; }

  void Set(DateTime utc) { now = utc; }
  void Advance(TimeSpan span) { now += span; }
  void SetUtcOffset(TimeSpan newOffset) { offset = newOffset; }

 private:
  DateTime now;
  TimeSpan offset;
};

}  // namespace holdout
