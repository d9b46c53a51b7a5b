/*
 * Tells the time and the zone's offset, from the system or as set by hand. Named zones work
 * through the TZ variable of the whole process, which SystemOffset sees by way of localtime_r;
 * ManualClock changes it in SetZone and restores it when destroyed.
 */
#include "engine/system/calendar/wall_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace holdout {
namespace {

/// The offset of the process's zone, as the operating system's rules give it.
TimeSpan SystemOffset(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void SetProcessZone(const std::optional<std::string>& zone) {
  if (zone) {
    setenv("TZ", zone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // localtime_r need not read TZ again by itself, so the new zone is loaded here.
  tzset();
}

std::filesystem::path ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

}  // namespace

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const { return SystemOffset(utc); }

ManualClock::~ManualClock() {
  if (formerZone) SetProcessZone(*formerZone);
}

TimeSpan ManualClock::UtcOffset(DateTime utc) const {
  return isZoneNamed ? SystemOffset(utc) : offset;
}

void ManualClock::SetUtcOffset(TimeSpan newOffset) {
  offset = newOffset;
  isZoneNamed = false;
}

void ManualClock::SetZone(const std::string& name) {
  // An unknown name would quietly be taken for UTC.
  if (name.empty() || name.find("..") != std::string::npos ||
      !std::filesystem::is_regular_file(ZoneFolder() / name)) {
    throw std::invalid_argument("There is no time zone " + name);
  }
  // Kept from the first call only, so moving on to a second named zone does not overwrite the one
  // to restore.
  if (!formerZone) {
    const char* zone = std::getenv("TZ");
    // Without a TZ the outer optional is still filled, with an empty inner one, which makes the
    // destructor unset the variable.
    formerZone = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
  }
  SetProcessZone(name);
  isZoneNamed = true;
}

}  // namespace holdout
