#include "engine/system/calendar/wall_clock.h"

#include <chrono>
#include <ctime>

namespace holdout {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace holdout
