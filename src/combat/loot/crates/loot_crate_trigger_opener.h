#pragma once

#include <vector>

#include "combat/loot/crates/stuff_spawner.h"

namespace holdout {

class BouncingStuff;
class Character;
class GroundTimer;
class LootCrate;

/// Opens its crate for whoever stands at it long enough.
class LootCrateTriggerOpener final : public BaseBehaviour {
 public:
  static constexpr float RAYCAST_HEIGHT = 0.7f;

  static void Describe(Fields<LootCrateTriggerOpener>& fields);

  /// Seconds before the timer shows, so that passers-by do not set it flickering.
  float HiddenAwaitDuration() const { return hiddenAwaitDuration; }
  /// Seconds from then until the crate opens.
  float VisibleAwaitDuration() const { return visibleAwaitDuration; }
  /// Whoever the timer is running for, or null.
  Character* OpeningCharacter() const { return openingCharacter; }

 private:
  enum class OpenStage { None = 0, HiddenUI = 1, VisibleUI = 2 };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

  bool IsClosed() const;
  bool IsWallBetweenCrateAndCharacter(const Character& character) const;
  void CheckForOpeningCharacter();
  void CheckCrateState();
  void RemoveOpeningCharacter();
  void ShowOpened(bool opened);
  void BoundCrate_OnStateChanged(StuffSpawner& crate, StuffSpawner::State state);

  Ref<SceneObject> closedRoot;
  Ref<SceneObject> openedRoot;
  float hiddenAwaitDuration = 0;
  float visibleAwaitDuration = 0;
  Ref<BouncingStuff> bouncingStuff;
  Ref<GroundTimer> groundTimer;

  Ref<LootCrate> boundCrate;
  std::vector<Ref<Character>> candidatesToOpenCrate;
  Ref<Character> openingCharacter;
  float openElapsedTime = 0;
  OpenStage openStage = OpenStage::None;
};

}  // namespace holdout
