#pragma once

#include <unordered_map>
#include <vector>

#include "core/pools/object_pool.h"
#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// Finds the pool of a template.
class PoolManager final : public SingletonScenelet<PoolManager> {
 public:
  /// Unlike other singletons, it is made again whenever it is missing.
  static PoolManager& Instance();

  ObjectPool* FindPool(const SceneObject& prefab) const;
  /// Makes a pool that extends itself when there is none.
  ObjectPool& PoolForObject(SceneObject& prefab);
  void RemoveObjectPool(ObjectPool* pool);
  /// Between matches: what a match needed more than the pools made at their start is freed, so
  /// one busy match does not keep its copies for the rest of the run.
  void ReleaseSpares();

  /// Where copies wait whose pool has not started yet.
  SceneObject& PoolObjectsRoot();

 private:
  void OnCreate() override;

  std::vector<Ref<ObjectPool>> pools;
  std::unordered_map<int, Ref<ObjectPool>> poolMap;  ///< By the template's id.
  Ref<SceneObject> poolObjectsRoot;
};

}  // namespace holdout
