/*
 * Lets callers take and return copies without handling pools themselves. An object without a
 * `PoolableObjectInfo` has no pool to go back to and is destroyed instead.
 */
#include "core/pools/object_pool_helper.h"

#include "core/pools/pool_manager.h"
#include "core/pools/poolable_object_info.h"

namespace holdout {

SceneObject& ObjectPoolHelper::Pop(SceneObject& prefab) {
  return *Ref(PoolManager::Instance().PoolForObject(prefab).Pop());
}

void ObjectPoolHelper::ReturnToPool(SceneObject& object) {
  if (auto* info = object.GetComponent<PoolableObjectInfo>()) {
    info->ReturnToPool();
  } else {
    Destroy(object);
  }
}

SceneObject& ObjectPoolHelper::Clone(SceneObject& prefab, bool autocreatepool,
                                     const ObjectPool::PreAction& preAction) {
  ObjectPool* pool = nullptr;
  // A pool that the object already knows comes first, even when `autocreatepool` is false.
  if (auto* info = prefab.GetComponent<PoolableObjectInfo>()) {
    pool = &info->GetPool();
  } else if (autocreatepool) {
    pool = &PoolManager::Instance().PoolForObject(prefab);
  }
  // Without a pool, or with an empty one that does not extend itself, the call falls through to a
  // plain copy.
  if (SceneObject* popped = pool != nullptr ? pool->Pop(preAction) : nullptr) return *popped;

  SceneObject& copy = Instantiate(prefab);
  copy.SetName(prefab.Name());
  return copy;
}

}  // namespace holdout
