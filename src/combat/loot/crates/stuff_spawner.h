#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/entities/entity.h"

namespace holdout {

class Loot;
class LootChances;
class LootCrateTriggerOpener;

/// Base of whatever releases loot. It rolls its contents when it is made.
class StuffSpawner : public Entity {
 public:
  enum class State : std::uint8_t { Closed = 0, Opened = 1, InAir = 2 };

  static void Describe(Fields<StuffSpawner>& fields);

  Event<StuffSpawner&, State> OnStateChanged;

  State CurrentState() const { return currentState; }
  /// Null for what cannot be opened by standing at it.
  LootCrateTriggerOpener* GetLootCrateTriggerOpener() const { return lootCrateTriggerOpener; }

  /// Fans the contents out towards the camera, once, and disables this component.
  virtual void Open();

 protected:
  void OnCreate() override;
  void SetCurrentState(State value);
  int ContentsCount() const { return static_cast<int>(spawnedObjectPrefabs.size()); }
  void DiscardContents() { spawnedObjectPrefabs.clear(); }

 private:
  float spawnLocalSpeed = 0;
  std::shared_ptr<LootChances> lootChances;
  Ref<SceneObject> idleVFXPrefab;
  Ref<SceneObject> idleVFXAnchor;

  Ref<LootCrateTriggerOpener> lootCrateTriggerOpener;
  std::vector<Ref<Loot>> spawnedObjectPrefabs;
  State currentState = State::Closed;
};

/// Releases coins, for as long as the match's cap allows.
class CoinsSpawner final : public StuffSpawner {
 public:
  void Open() override;
};

}  // namespace holdout
