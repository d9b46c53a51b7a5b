#pragma once

#include <vector>

#include "core/entities/entity.h"

namespace holdout {

class Loot;
class LootCrate;
class MeshRenderer;

/// A building that characters can enter. It knows its doors, its floors and what lies inside.
class House final : public Entity {
 public:
  /// Every house fits into a circle of this size.
  static constexpr float RADIUS = 9;

  static void Describe(Fields<House>& fields);

  const std::vector<Ref<SceneObject>>& Doors() const { return doors; }
  SceneObject* BatchedMeshesRoot() const { return batchedMeshesRoot; }
  /// Null for a house without floors.
  MeshRenderer* GetRandomFloor() const;

  const std::vector<Ref<Loot>>& Loots() const { return loots; }
  void AddLoot(Loot& loot);
  void RemoveLoot(Loot& loot);

  const std::vector<Ref<LootCrate>>& LootCrates() const { return lootCrates; }
  void AddLootCrate(LootCrate& crate);
  void RemoveLootCrate(LootCrate& crate);
  /// The crates that are still *to be* opened.
  std::vector<LootCrate*> GetOpenedLootCrates() const;

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> doors;
  Ref<SceneObject> floorParent;
  Ref<SceneObject> batchedMeshesRoot;

  std::vector<Ref<Loot>> loots;
  std::vector<Ref<LootCrate>> lootCrates;
  std::vector<Ref<MeshRenderer>> floors;
};

}  // namespace holdout
