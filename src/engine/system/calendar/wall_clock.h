#pragma once

#include <optional>
#include <string>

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

/// A clock that moves only when told to, in a zone without summer time or in one of the
/// system's named zones with its real rules.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(DateTime utc, TimeSpan offset = {}) : now(utc), offset(offset) {}
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  /// Gives the process back the zone it had before `SetZone`.
  ~ManualClock() override;

  DateTime UtcNow() const override { return now.WithKind(DateTimeKind::Utc); }
  TimeSpan UtcOffset(DateTime utc) const override;

  void Set(DateTime utc) { now = utc; }
  void Advance(TimeSpan span) { now += span; }
  /// A fixed offset; it ends a named zone.
  void SetUtcOffset(TimeSpan newOffset);
  /// A zone of the system's database, such as "Europe/Berlin", summer time and all. As on a
  /// device whose owner picks another zone, the whole process moves into it. Throws
  /// std::invalid_argument for a zone the system does not have.
  void SetZone(const std::string& name);

 private:
  DateTime now;
  TimeSpan offset;
  bool isZoneNamed = false;
  /// The process's zone before the first `SetZone`: empty when it had none of its own.
  std::optional<std::optional<std::string>> formerZone;
};

}  // namespace holdout
