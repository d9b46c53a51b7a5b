#pragma once

#include <memory>
#include <string>
#include <vector>

namespace holdout {

class Sprite;
template <class T>
class Fields;

/// What the lobby shows for each of the main menu's play buttons.
struct LocationsSettings {
  struct LocationParameters {
    static void Describe(Fields<LocationParameters>& fields);

    std::string scene;
    std::shared_ptr<Sprite> locationMap;
  };

  static void Describe(Fields<LocationsSettings>& fields);

  std::vector<LocationParameters> locationsParameters;
};

}  // namespace holdout
