#pragma once

#include "combat/loot/crates/stuff_spawner.h"

namespace holdout {

class House;
class NavMeshObstacle;

/// A crate on the map. The registry, and the house it stands in, list it until it is opened.
class LootCrate final : public StuffSpawner {
 public:
  bool InHouse() const { return CurrentHouse() != nullptr; }
  House* CurrentHouse() const { return house; }
  bool IsOpened() const { return CurrentState() == State::Opened; }

  /// An air drop has landed, and can now be opened.
  void Deploy();
  void Open() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine LateInitialize();

  Ref<House> house;
  Ref<NavMeshObstacle> navMeshObstacle;
};

}  // namespace holdout
