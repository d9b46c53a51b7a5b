/*
 * Stands between the game and the desktop plugin. Each static call is written down as text and its
 * arguments are kept, then a scripted result answers it or the desktop plugin does. Scripts and
 * kept arguments go by method name alone, so classes with a method of the same name share them.
 */
#include "support/recording_plugin.h"

#include <fmt/format.h>

#include <utility>

namespace holdout {

DriverOptions RecordingPlugin::In(DriverOptions options) {
  options.configure = [this, earlier = options.configure](ApplicationConfig& config) {
    if (earlier) earlier(config);
    // Set after the earlier step, so this plugin wins over one set there. The empty deleter leaves
    // ownership with the test.
    config.plugin = std::shared_ptr<DevicePlugin>(this, [](DevicePlugin*) {});
  };
  return options;
}

RecordingPlugin::Lines RecordingPlugin::Take(std::string_view text) {
  // Empties the whole record, so calls that do not contain `text` are dropped too and no later
  // `Take` returns them.
  Lines taken = std::exchange(calls, {});
  std::erase_if(taken, [text](const std::string& call) { return call.find(text) == call.npos; });
  return taken;
}

void RecordingPlugin::Script(const std::string& method, std::vector<PluginValue> results) {
  scripted[method] = std::move(results);
}

void RecordingPlugin::Tell(const std::string& method, size_t receiver,
                           const PluginArguments& values) {
  // `receiver` counts all the arguments, not just the proxies: in `Show("a", proxy)` it is 1. A
  // method not called yet throws.
  latestArguments.at(method).at(receiver).As<std::shared_ptr<PluginProxy>>()->OnCallback(values);
}

bool RecordingPlugin::HasClass(const std::string& className) {
  classesAskedFor.push_back(className);
  return desktop.HasClass(className);
}

PluginValue RecordingPlugin::CallStatic(const std::string& className, const std::string& methodName,
                                        const PluginArguments& arguments) {
  Lines texts;
  for (const PluginValue& value : arguments) texts.push_back(value.ToString());
  calls.push_back(fmt::format("{}({})", methodName, fmt::join(texts, ", ")));
  latestArguments[methodName] = arguments;

  if (!scripted.contains(methodName)) return desktop.CallStatic(className, methodName, arguments);
  std::vector<PluginValue>& results = scripted.at(methodName);
  const PluginValue result = results.at(0);
  // Scripted with 1 and 2, the calls get 1, 2, 2 and so on. An empty script throws above.
  if (results.size() > 1) results.erase(results.begin());
  return result;
}

void RecordingPlugin::RecordEvent(const std::string& name, const std::string& parameters) {
  calls.push_back(fmt::format("CustomEvent({}{})", name, parameters));
}

}  // namespace holdout
