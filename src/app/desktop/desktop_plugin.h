#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/system/device_plugin.h"

namespace holdout {

/// Stands in for the phone's plugin. Videos and popups are panels of the game's own; analytics and
/// notifications go to the debug log and no further; the rest says that it is not available. It
/// calls back on the main thread, and never logs a key.
class DesktopPlugin final : public DevicePlugin {
 public:
  DesktopPlugin();

  bool HasClass(const std::string& className) override { return classes.contains(className); }
  PluginValue CallStatic(const std::string& className, const std::string& methodName,
                         const PluginArguments& arguments) override;

  NetworkReachability Reachability() override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  void RequestAdvertisingIdentifier(
      std::function<void(const AdvertisingIdentifier&)> receiver) override;
  void RecordEvent(const std::string& name, const std::string& parameters) override;

 private:
  using Method = std::function<PluginValue(const PluginArguments&)>;
  using Methods = std::map<std::string_view, Method>;

  template <class Bridge>
  void Add(Methods methods);
  /// A method that keeps its receivers, for `Replay` to answer.
  Method Keep(std::string_view name);
  Method Replay(std::string_view name, size_t receiver, PluginArguments answer);
  Method ReadRemoteConfig(std::function<PluginValue(const std::string&)> convert);

  void AddActivity();
  void AddAds();
  void AddAnalytics();
  void AddRemoteConfig();
  void AddSocial();
  void AddDeviceServices();
  void ShowVideo();

  std::map<std::string, Methods> classes;
  std::map<std::string_view, PluginArguments> keptReceivers;
  std::map<std::string, std::string> remoteConfig;
};

}  // namespace holdout
