#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace holdout {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  /// These round to the nearest tick, and stop at the span of the whole calendar.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return ticks; }

  /// The parts of "days.hours:minutes:seconds"; all are negative in a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const {
    return static_cast<double>(ticks) / static_cast<double>(unit);
  }

  int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar date and time of day, in ticks since the start of year 1.
///
/// Comparing and subtracting look at the ticks alone, whatever the kinds. Arithmetic and zone
/// conversion stop at the ends of the calendar (years 1 and 9999).
class DateTime {
 public:
  /// The zero date, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime UnixEpoch();

  /// The running application's wall clock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  /// Reads "yyyy-MM-dd", optionally followed by "T" or a space, "HH:mm[:ss[.fraction]]" and a zone.
  /// With a zone ("Z", "+02:00") the result is that instant in local time; without, unspecified.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// The same, but with a zone the result is that instant in UTC, exactly: read into local time,
  /// the hour that the autumn change of summer time repeats would come out the same twice.
  static std::optional<DateTime> TryParseUtc(std::string_view text);

  /// Ticks and kind in one number. A local time is stored as its instant, so it reads back as the
  /// same instant in another zone.
  int64_t ToBinary() const;
  /// Empty for a number that `ToBinary` cannot have made.
  static std::optional<DateTime> FromBinary(int64_t binary);

  constexpr int64_t Ticks() const { return ticks; }
  constexpr DateTimeKind Kind() const { return kind; }
  DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  ///< From 1.
  int DayOfWeek() const;  ///< Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const {
    return static_cast<int>(ticks / TimeSpan::kTicksPerMillisecond % 1000);
  }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  /// An unspecified time counts as local.
  DateTime ToUniversalTime() const;
  /// An unspecified time counts as UTC.
  DateTime ToLocalTime() const;

  /// Replaces yyyy, MM, dd, HH, mm, ss and fff in `pattern`; everything else stands as it is.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks(), kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace holdout
