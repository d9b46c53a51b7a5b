#pragma once

#include "characters/visibility/location_trigger_hider_handler.h"
#include "core/entities/entity.h"

namespace holdout {

class Character;
class FlyComponent;
class House;
class LootDefinition;
class LootInstantiateData;
class SilhouetteRenderer;

/// Something that a character takes by touching it.
class ILootable {
 public:
  virtual ~ILootable() = default;

  virtual void OnLootTriggerWithCharacter(Character& character, bool isTriggerEnter) = 0;
  virtual bool IsAvailableToBeLooted(Character* sender) = 0;
  /// Only once `IsAvailableToBeLooted` has agreed.
  virtual void AcquireLoot(Character& target) = 0;
};

/// A pick-up on the map. What it gives is up to the `LootDefinition` beside it.
class Loot : public Entity, public ILootable, public ILocationTriggerHiderHandler {
 public:
  static void Describe(Fields<Loot>& fields);

  /// Works on a template too.
  LootDefinition& BoundLootDefinition() const;

  bool InHouse() const { return CurrentHouse() != nullptr; }
  House* CurrentHouse() const { return house; }
  /// In flight, and so out of reach.
  bool IsLocked() const { return isLocked; }
  bool IsAcquired() const { return isAcquired; }
  Character* TriggerredMineCharacter() const { return triggerredMineCharacter; }

  /// Throws it, if the data has a direction.
  void Initialize(const LootInstantiateData& data);
  void Fly(Vec3 startSpeed);
  void SetLootLockState(bool locked);
  void PickUped() { Destroy(Object()); }

  void OnLootTriggerWithCharacter(Character& character, bool isTriggerEnter) override;
  /// False for null, for the dead, in flight, once taken, and when the backpack has no room.
  bool IsAvailableToBeLooted(Character* sender) override;
  void AcquireLoot(Character& target) override;
  void OnHiderVisibilityUpdated(LocationTriggerHider& sender,
                                ILocationTriggerHiderHandler* handlerToAdd,
                                ILocationTriggerHiderHandler* handlerToRemove) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Routine LateInitialize();
  void FlyComponent_OnSleepStateChanged(FlyComponent& sender, bool isSleep);
  void UpdateSilhouetteState();

  Ref<SceneObject> mainRoot;  ///< What is seen of it.

  mutable Ref<LootDefinition> boundLootDefinition;
  Ref<Character> triggerredMineCharacter;
  Ref<FlyComponent> flyComponent;
  Ref<House> house;
  Ref<SilhouetteRenderer> silhouette;
  Ref<LocationTriggerHider> currentHider;
  bool isLocked = false;
  bool isAcquired = false;
};

/// A daily key. Being of a class of its own keeps it out of the lists in which bots look for loot.
class DailyLoot final : public Loot {
 public:
  void OnLootTriggerWithCharacter(Character& character, bool isTriggerEnter) override;
};

}  // namespace holdout
