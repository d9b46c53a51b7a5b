/*
 * Flattens optional key and value pairs into two parallel lists at the end of a plugin call's
 * arguments.
 */
#include "platform/bridge/text_parameters.h"

namespace holdout {

PluginArguments WithParameters(PluginArguments arguments,
                               const std::optional<TextParameters>& parameters) {
  // A list that is present but empty sends 0 with two empty lists, not nulls.
  if (!parameters) {
    arguments.insert(arguments.end(), {0, nullptr, nullptr});
    return arguments;
  }
  PluginTexts keys;
  PluginTexts values;
  for (const auto& [key, value] : *parameters) {
    keys.emplace_back(key);
    values.emplace_back(value);
  }
  arguments.insert(arguments.end(), {static_cast<int>(parameters->size()), keys, values});
  return arguments;
}

}  // namespace holdout
