#include "core/timing/time_span_extension.h"

#include <fmt/core.h>

#include <algorithm>

namespace holdout {

std::string TimeSpanExtension::ToHHMMSS(TimeSpan span) {
  span = std::max(span, TimeSpan());
  // Hours alone would wrap round, and a wait of a day and three hours pass for three.
  if (span.Days() > 0)
    return fmt::format("{}D {:02}:{:02}", span.Days(), span.Hours(), span.Minutes());
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToHHMM(TimeSpan span) {
  span = std::max(span, TimeSpan());
  return fmt::format("{:02}:{:02}", span.Hours(), span.Minutes());
}

std::string TimeSpanExtension::ToMMSS(TimeSpan span) {
  span = std::max(span, TimeSpan());
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

}  // namespace holdout
