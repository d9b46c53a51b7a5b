#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "core/singletons/singleton_scenelet.h"
#include "match/location/locations_settings.h"

namespace holdout {

class Location;

/// Loads a fresh copy of the battle map for each match, and says which one is current.
class LocationManager final : public SingletonScenelet<LocationManager> {
 public:
  using LoadCallback = std::function<void(Location&)>;
  using FailureCallback = std::function<void()>;

  static constexpr std::string_view kBattleScene = "battle";

  static void Describe(Fields<LocationManager>& fields);

  /// Null while no map is loaded.
  static Location* CurrentLocation();

  Event<Location&> OnCurrentLocationChanged;

  void SetCurrentLocation(Location& location);
  /// For a map that announces itself once it has been made.
  void OnLocationInstantiated(Location& location) { SetCurrentLocation(location); }

  const LocationsSettings::LocationParameters& ActiveParameters() const { return activeParameters; }
  /// Throws std::out_of_range for an index that the settings lack.
  void SetActiveParametersIndex(int index);

  // Both take effect on later frames, in the order they were asked for. A map whose content does
  // not load is logged as at start, calls `failed` and drops the requests made after it.
  void LoadLocation(LoadCallback callback = {}, FailureCallback failed = {});
  void UnloadLocation();
  /// True until every request has been carried out.
  bool IsBusy() const { return !requests.empty(); }

 private:
  enum class Request { Load, Unload };

  void Enqueue(Request request);
  Routine ServeRequests();
  bool TryToLoad();

  std::shared_ptr<LocationsSettings> locationsSettings;

  LocationsSettings::LocationParameters activeParameters;
  Ref<Location> currentLocation;
  LoadCallback loadLocationCallback;
  FailureCallback loadFailureCallback;
  std::deque<Request> requests;
  RoutineHandle serving;
};

}  // namespace holdout
