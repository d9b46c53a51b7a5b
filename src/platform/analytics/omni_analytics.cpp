/*
 * Turns an event's parameters into a JSON object and records it through the device plugin, unless
 * the service has been switched off.
 */
#include "platform/analytics/omni_analytics.h"

#include "engine/content/data_node.h"
#include "engine/system/app_state.h"
#include "engine/system/device_plugin.h"

namespace holdout {
namespace {

// Kept in AppState, and on until SetEnabled says otherwise.
struct Service {
  bool isEnabled = true;
};

}  // namespace

bool OmniAnalytics::IsEnabled() { return AppState<Service>().isEnabled; }

void OmniAnalytics::SetEnabled(bool value) { AppState<Service>().isEnabled = value; }

void OmniAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (!IsEnabled()) return;
  DataNode json = DataNode::Object();
  for (const auto& [key, value] : parameters) {
    // The visit keeps the held type, so an int is not turned into text.
    json.Set(key, std::visit([](const auto& held) { return DataNode(held); }, value));
  }
  DevicePlugin::Current().RecordEvent(name, parameters.empty() ? "" : json.ToJson());
}

}  // namespace holdout
