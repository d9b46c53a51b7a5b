#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/device_plugin.h"

namespace holdout {

/// Keys and values, in the order they are sent.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// `arguments` followed by the count, the keys and the values; by 0 and two nulls for none.
PluginArguments WithParameters(PluginArguments arguments,
                               const std::optional<TextParameters>& parameters);

}  // namespace holdout
