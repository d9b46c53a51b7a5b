/*
 * Reads the device's network state at a fixed interval and raises an event when it differs from
 * the last reading. The event lives in the application's state, so listeners can subscribe before
 * the manager exists.
 */
#include "platform/connectivity/zr_internet_reachability_manager.h"

#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

struct ChangeEvent : Event<NetworkReachability> {};

}  // namespace

void ZrInternetReachabilityManager::Describe(Fields<ZrInternetReachabilityManager>& fields) {
  fields.Add("secondsForCheckReachability",
             &ZrInternetReachabilityManager::secondsForCheckReachability);
}

Event<NetworkReachability>& ZrInternetReachabilityManager::OnInternetReachabilityChanged() {
  return AppState<ChangeEvent>();
}

void ZrInternetReachabilityManager::OnCreate() {
  SingletonScenelet::OnCreate();
  internetReachability = DevicePlugin::Current().Reachability();
  OnInternetReachabilityChanged()(internetReachability);
}

void ZrInternetReachabilityManager::OnUpdate() {
  // Unscaled time keeps the polling going while game time is slowed or stopped.
  currentReachablilityCheckDuration += Time::UnscaledDelta();
  if (currentReachablilityCheckDuration < secondsForCheckReachability) return;
  currentReachablilityCheckDuration = 0;
  const NetworkReachability now = DevicePlugin::Current().Reachability();
  // The new state is stored before the event is raised, and the old one is what gets compared.
  if (std::exchange(internetReachability, now) != now) OnInternetReachabilityChanged()(now);
}

}  // namespace holdout
