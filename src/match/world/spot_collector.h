#pragma once

#include <string>

#include "engine/scene/component.h"

namespace holdout {

/// Adopts every object of its map that has a certain tag, so that a house can bring its own loot
/// spots along wherever it is placed.
class SpotCollector final : public Component {
 public:
  static void Describe(Fields<SpotCollector>& fields);

 private:
  void OnStart() override;

  std::string spotTag;
};

}  // namespace holdout
