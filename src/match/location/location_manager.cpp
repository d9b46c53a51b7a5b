/*
 * Serves queued requests to load or unload the battle scene, one at a time, in a routine that
 * spans several frames. Each request first unloads the battle scene that is up, so a load starts
 * from a fresh copy. The new map reaches the waiting callback, and then the event's listeners,
 * through SetCurrentLocation.
 */
#include "match/location/location_manager.h"

#include "core/pools/pool_manager.h"
#include "engine/content/data_node.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "match/location/location.h"

namespace holdout {

void LocationManager::Describe(Fields<LocationManager>& fields) {
  fields.Add("locationsSettings", &LocationManager::locationsSettings).Required();
}

Location* LocationManager::CurrentLocation() {
  const LocationManager* manager = InstanceIfExist();
  return manager != nullptr ? manager->currentLocation.Get() : nullptr;
}

void LocationManager::SetCurrentLocation(Location& location) {
  if (currentLocation == &location) return;
  currentLocation = location;
  // Taken out of the field before it runs, so it fires once, and a load that it asks for keeps its
  // own callback.
  if (const LoadCallback callback = std::exchange(loadLocationCallback, nullptr))
    callback(location);
  OnCurrentLocationChanged(location);
}

void LocationManager::SetActiveParametersIndex(int index) {
  activeParameters = locationsSettings->locationsParameters.at(index);
}

void LocationManager::LoadLocation(LoadCallback callback, FailureCallback failed) {
  loadLocationCallback = std::move(callback);
  loadFailureCallback = std::move(failed);
  Enqueue(Request::Load);
}

void LocationManager::UnloadLocation() { Enqueue(Request::Unload); }

void LocationManager::Enqueue(Request request) {
  requests.push_back(request);
  // A running routine looks at the queue again after each request, so it needs no second one
  // beside it.
  if (!serving.IsRunning()) serving = StartRoutine(ServeRequests());
}

Routine LocationManager::ServeRequests() {
  while (!requests.empty()) {
    // Whatever screen covers the change is drawn first, and the last match's characters are gone.
    co_await EndOfFrame();
    co_await NextFrame();
    if (Scenes::IsLoaded(kBattleScene)) {
      Scenes::Unload(kBattleScene);
      if (PoolManager* pools = PoolManager::InstanceIfExist()) pools->ReleaseSpares();
    }
    if (requests.front() == Request::Load && !TryToLoad()) {
      // Cleared before the failure callback runs, so that a request made by the callback stays in
      // the queue.
      requests.clear();
      loadLocationCallback = nullptr;
      // It may ask for an unload, which this loop then carries out.
      if (const FailureCallback failed = std::exchange(loadFailureCallback, nullptr)) failed();
      continue;
    }
    // A map is not ready before its start hooks have run.
    co_await NextFrame();
    // Popped only at the end, which keeps IsBusy true while the scene changes and the start hooks
    // run.
    requests.pop_front();
  }
}

bool LocationManager::TryToLoad() {
  try {
    Scenes::Load(kBattleScene);
    return true;
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    if (Scenes::IsLoaded(kBattleScene)) Scenes::Unload(kBattleScene);
    return false;
  }
}

}  // namespace holdout
