#pragma once

#include <string>
#include <variant>
#include <vector>

namespace holdout {

struct AnalyticsParameter {
  std::string key;
  std::variant<int, double, std::string> value;
};

/// An event's parameters, in the order they are sent.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace holdout
