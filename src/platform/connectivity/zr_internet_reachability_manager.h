#pragma once

#include "core/singletons/singleton_scenelet.h"
#include "engine/system/device_plugin.h"

namespace holdout {

/// Polls whether the device has a network at all.
class ZrInternetReachabilityManager final
    : public SingletonScenelet<ZrInternetReachabilityManager> {
 public:
  static void Describe(Fields<ZrInternetReachabilityManager>& fields);

  /// Raised when the manager is made, and then on each change.
  static Event<NetworkReachability>& OnInternetReachabilityChanged();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float secondsForCheckReachability = 3;

  NetworkReachability internetReachability = NetworkReachability::NotReachable;
  float currentReachablilityCheckDuration = 0;
};

}  // namespace holdout
