/*
 * Keeps one pool for each template, found by the template's id. Pools that already sit among the
 * children are collected in OnCreate; a template without one gets its pool on the first call of
 * PoolForObject. `pools` lists the pools for ReleaseSpares while `poolMap` answers lookups, so
 * adding or removing a pool has to touch both.
 */
#include "core/pools/pool_manager.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"

namespace holdout {

PoolManager& PoolManager::Instance() {
  if (PoolManager* manager = InstanceIfExist()) return *manager;
  return SceneObject::Create("PoolManager").AddComponent<PoolManager>();
}

void PoolManager::ReleaseSpares() {
  for (const Ref<ObjectPool>& pool : pools) {
    if (pool) pool->ReleaseSpares();
  }
}

void PoolManager::OnCreate() {
  SingletonScenelet::OnCreate();
  for (ObjectPool* pool : GetComponentsInChildren<ObjectPool>()) {
    pools.emplace_back(pool);
    if (pool->Prefab() == nullptr) {
      CustomDebug::LogError("Missing prefab in pool : " + pool->Name(), &pool->Object());
    } else if (!poolMap.try_emplace(pool->Prefab()->Id(), pool).second) {
      // try_emplace leaves the first pool in the map. The duplicate stays in `pools`, so it still
      // releases its spares, but FindPool does not return it.
      CustomDebug::LogError("Duplicate : {}", pool->Name());
    }
  }
}

ObjectPool* PoolManager::FindPool(const SceneObject& prefab) const {
  const auto found = poolMap.find(prefab.Id());
  return found != poolMap.end() ? found->second.Get() : nullptr;
}

ObjectPool& PoolManager::PoolForObject(SceneObject& prefab) {
  if (ObjectPool* pool = FindPool(prefab)) return *pool;

  SceneObject& holder = SceneObject::Create(prefab.Name() + "Pool");
  holder.SetParent(&Object());
  ObjectPool& pool = holder.AddComponent<ObjectPool>();
  pool.SetPrefab(&prefab);
  pool.SetAutoExtend(true);
  pools.emplace_back(pool);
  // Assigned rather than emplaced, so that an entry whose pool now reads as null is replaced.
  poolMap[prefab.Id()] = pool;
  return pool;
}

void PoolManager::RemoveObjectPool(ObjectPool* pool) {
  if (pool == nullptr) return;
  std::erase(pools, pool);
  if (pool->Prefab() != nullptr) poolMap.erase(pool->Prefab()->Id());
}

SceneObject& PoolManager::PoolObjectsRoot() {
  if (!poolObjectsRoot) poolObjectsRoot = SceneObject::Create("PoolObjectsRoot");
  return *poolObjectsRoot;
}

}  // namespace holdout
