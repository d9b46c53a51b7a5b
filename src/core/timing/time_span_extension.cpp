#include "core/timing/time_span_extension.h"

#include <fmt/core.h>

#include <algorithm>

namespace holdout {

std::string TimeSpanExtension::ToHHMMSS(TimeSpan span) {
  span = std::max(span, TimeSpan());
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeSpanExtension::ToHHMM(TimeSpan span) { return ToHHMMSS(span).substr(0, 5); }

std::string TimeSpanExtension::ToMMSS(TimeSpan span) { return ToHHMMSS(span).substr(3); }

}  // namespace holdout
