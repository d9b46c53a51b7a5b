/*
 * Reaches the plugin configured in the current application and turns plugin values into text. A
 * PluginClass holds just a name, checked once on construction, and looks the plugin up again for
 * each call, so both steps need a current application with a plugin.
 */
#include "engine/system/device_plugin.h"

#include <fmt/format.h>

#include "engine/application.h"

namespace holdout {
namespace {

struct ValueText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool flag) const { return fmt::format("{}", flag); }
  std::string operator()(int number) const { return fmt::format("{}", number); }
  std::string operator()(int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  std::string operator()(double number) const { return fmt::format("{}d", number); }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const std::shared_ptr<PluginProxy>&) const { return "proxy"; }

  std::string operator()(const PluginTexts& texts) const {
    std::vector<std::string> entries;
    // Goes through PluginValue so that a missing text prints as null and a present one in quotes.
    for (const PluginText& text : texts) entries.push_back(PluginValue(text).ToString());
    return fmt::format("[{}]", fmt::join(entries, ", "));
  }
};

}  // namespace

PluginValue::PluginValue(PluginText text) {
  // A missing text leaves the variant at std::monostate, the one null that IsNull knows; an empty
  // text is still stored as a text.
  if (text) value = std::move(*text);
}

PluginValue::PluginValue(std::shared_ptr<PluginProxy> proxy) {
  if (proxy) value = std::move(proxy);
}

std::string PluginValue::ToString() const { return std::visit(ValueText(), value); }

DevicePlugin& DevicePlugin::Current() {
  const auto& plugin = Application::Current().Config().plugin;
  if (!plugin) throw PluginError("the application has no device plugin");
  return *plugin;
}

PluginClass::PluginClass(std::string className) : name(std::move(className)) {
  // The check must use `name`, since className has been moved from by now.
  if (!DevicePlugin::Current().HasClass(name)) throw PluginError("the plugin has no class " + name);
}

PluginValue PluginClass::Call(std::string_view methodName, const PluginArguments& arguments) const {
  return DevicePlugin::Current().CallStatic(name, std::string(methodName), arguments);
}

}  // namespace holdout
