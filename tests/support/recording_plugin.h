#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/desktop/desktop_plugin.h"
#include "support/test_game.h"

namespace holdout {

/// Notes every call on its way to the desktop plugin, and answers in its place where told to.
class RecordingPlugin final : public DevicePlugin {
 public:
  using Lines = std::vector<std::string>;

  /// `options`, with this plugin in the game. It must outlive the game.
  DriverOptions In(DriverOptions options = EmptyScene());

  /// The calls since the last `Take`, as `Method(1, "a", proxy)`, that contain `text`.
  Lines Take(std::string_view text = "");
  /// The method no longer reaches the desktop plugin. Its last result repeats.
  void Script(const std::string& method, std::vector<PluginValue> results = {nullptr});
  /// Calls back a receiver of the method's latest call.
  void Tell(const std::string& method, size_t receiver, const PluginArguments& values = {});

  bool HasClass(const std::string& className) override;
  PluginValue CallStatic(const std::string& className, const std::string& methodName,
                         const PluginArguments& arguments) override;
  NetworkReachability Reachability() override { return reachability; }
  void RequestAdvertisingIdentifier(
      std::function<void(const AdvertisingIdentifier&)> receiver) override {
    receiver(advertisingId);
  }
  void RecordEvent(const std::string& name, const std::string& parameters) override;

  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  AdvertisingIdentifier advertisingId;
  Lines classesAskedFor;

 private:
  DesktopPlugin desktop;
  Lines calls;
  std::map<std::string, std::vector<PluginValue>> scripted;
  std::map<std::string, PluginArguments> latestArguments;
};

}  // namespace holdout
