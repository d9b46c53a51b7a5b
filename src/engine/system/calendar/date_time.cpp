/*
 * Keeps calendar time as one count of 100 ns ticks from the start of year 1 and turns it into
 * fields, text and a binary number and back. Fields and parsed text go through TicksAt, which
 * refuses dates that do not exist, while the tick constructor clamps the results of arithmetic.
 * The clock gives offsets for UTC instants, so a local time goes through OffsetOfLocal. Reading
 * the time and converting zones need a current application.
 */
#include "engine/system/calendar/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/application.h"
#include "engine/system/calendar/wall_clock.h"

namespace holdout {
namespace {

constexpr int64_t kDaysToUnixEpoch = 719'162;
constexpr int64_t kDaysInCalendar = 3'652'059;
// The last tick of 9999-12-31. At about 3.16e18 it lies below 2^62, so a valid count fits under
// the kind bits.
constexpr int64_t kMaxTicks = kDaysInCalendar * TimeSpan::kTicksPerDay - 1;

// The binary form keeps the kind in the two highest bits.
constexpr int kKindShift = 62;
constexpr int64_t kTicksCeiling = int64_t{1} << kKindShift;
constexpr uint64_t kTicksMask = kTicksCeiling - 1;

std::chrono::sys_days DayOf(int64_t ticks) {
  return std::chrono::sys_days(
      std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysToUnixEpoch));
}

std::chrono::year_month_day CalendarDate(int64_t ticks) { return DayOf(ticks); }

std::optional<int64_t> TicksAt(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because std::chrono::month and day hold only small numbers, where 257
  // could pass for 1. They still let 31 April through, which date.ok() refuses.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const auto date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysToUnixEpoch;
  return days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

const WallClock& Clock() { return *Application::Current().Config().clock; }

/// The offset in force at a local time. The second look settles times near a change of summer time.
TimeSpan OffsetOfLocal(DateTime local) {
  // UtcOffset wants an instant, so the local time first stands in for one. In Berlin, when summer
  // time starts at 01:00 UTC, local 01:30 that day first finds +2 h; less 2 h it is 23:30 UTC the
  // day before, where the second look finds the right +1 h.
  return Clock().UtcOffset(local - Clock().UtcOffset(local));
}

/// Reads a date text from left to right. After the first mismatch, `failed` stays set.
struct DateReader {
  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int Digits(int count) {
    int value = 0;
    for (; count > 0 && AtDigit(); --count) {
      value = value * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    if (count > 0) failed = true;
    return value;
  }

  int TwoDigitsAfter(std::string_view separator) {
    if (!Skip(separator)) failed = true;
    return Digits(2);
  }

  int64_t FractionTicks() {
    if (!Skip(".")) return 0;
    if (!AtDigit()) failed = true;
    int64_t ticks = 0;
    // Each digit is worth a tenth of the one before: .25 gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. From the eighth digit on the unit is 0, so digits are read but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) {
      ticks += Digits(1) * unit;
    }
    return ticks;
  }

  std::optional<TimeSpan> Zone() {
    if (Skip("Z")) return TimeSpan();
    const bool isWest = rest.starts_with('-');
    if (!Skip("+-")) return std::nullopt;
    const int hours = Digits(2);
    const TimeSpan offset(hours, TwoDigitsAfter(":"), 0);
    return isWest ? -offset : offset;
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN would slip through the clamp, and llround has no specified result for it or for a value
  // beyond int64_t. Infinity simply ends at the limit.
  if (std::isnan(seconds)) return {};
  constexpr auto kLimit = static_cast<double>(kMaxTicks);
  return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind(kind) {
  const auto found = TicksAt(year, month, day, hour, minute, second);
  if (!found) {
    throw std::out_of_range(fmt::format("there is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year,
                                        month, day, hour, minute, second));
  }
  ticks = *found;
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::UnixEpoch() {
  return DateTime(kDaysToUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return Clock().UtcNow(); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::optional<DateTime> read = TryParseUtc(text);
  // Only a text with a zone is Utc here. An unspecified one must be left alone, as ToLocalTime
  // would take it for UTC and shift it.
  if (read && read->Kind() == DateTimeKind::Utc) return read->ToLocalTime();
  return read;
}

std::optional<DateTime> DateTime::TryParseUtc(std::string_view text) {
  DateReader reader{text};
  const int year = reader.Digits(4);
  const int month = reader.TwoDigitsAfter("-");
  const int day = reader.TwoDigitsAfter("-");
  const bool hasTime = reader.Skip("T ");
  const int hour = hasTime ? reader.Digits(2) : 0;
  const int minute = hasTime ? reader.TwoDigitsAfter(":") : 0;
  const bool hasSeconds = hasTime && reader.Skip(":");
  const int second = hasSeconds ? reader.Digits(2) : 0;
  const int64_t fraction = hasSeconds ? reader.FractionTicks() : 0;
  const std::optional<TimeSpan> zone = reader.Zone();

  const auto whole = TicksAt(year, month, day, hour, minute, second);
  // The readers carry on after a mismatch and return partial numbers, so nothing counts until this
  // check. Text left over after the zone fails it too.
  if (!whole || reader.failed || !reader.rest.empty()) return std::nullopt;
  const DateTime written(*whole + fraction);
  return zone ? (written - *zone).WithKind(DateTimeKind::Utc) : written;
}

int64_t DateTime::ToBinary() const {
  // East of Greenwich the first hours of year 1 fall before tick 0; the mask wraps them round.
  const int64_t stored = kind == DateTimeKind::Local ? ticks - OffsetOfLocal(*this).Ticks() : ticks;
  // Local is 2, which sets the sign bit, so a stored local time is a negative number; FromBinary
  // relies on that.
  const uint64_t kindBits = static_cast<uint64_t>(kind) << kKindShift;
  return static_cast<int64_t>((static_cast<uint64_t>(stored) & kTicksMask) | kindBits);
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  auto stored = static_cast<int64_t>(bits & kTicksMask);
  const bool isLocal = binary < 0;
  if (!isLocal) {
    if (stored > kMaxTicks) return std::nullopt;
    return DateTime(stored, static_cast<DateTimeKind>(bits >> kKindShift));
  }
  // Undoes the wrap in ToBinary: midnight of 0001-01-01 at +01:00 was stored as 2^62 -
  // 36,000,000,000 and becomes -36,000,000,000 again.
  if (stored > kTicksCeiling - TimeSpan::kTicksPerDay) stored -= kTicksCeiling;
  // West of Greenwich the last hours of 9999 are instants past kMaxTicks, hence the extra day.
  if (stored > kMaxTicks + TimeSpan::kTicksPerDay) return std::nullopt;
  // The lookup takes the clamped instant, but the sum uses the raw one; otherwise that midnight
  // would come back as 01:00.
  return DateTime(stored + Clock().UtcOffset(DateTime(stored)).Ticks(), DateTimeKind::Local);
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(ticks).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(ticks).day()); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::DayOfWeek() const { return std::chrono::weekday(DayOf(ticks)).c_encoding(); }

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  return (*this - OffsetOfLocal(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return (*this + Clock().UtcOffset(*this)).WithKind(DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<std::string_view, int> parts[] = {
      {"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},         {"HH", Hour()},
      {"mm", Minute()}, {"ss", Second()}, {"fff", Millisecond()}};
  std::string text(pattern);
  for (const auto& [name, value] : parts) {
    // The search may resume at the same place, because the digits put there never match a name.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
    }
  }
  return text;
}

}  // namespace holdout
