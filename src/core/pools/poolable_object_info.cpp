/*
 * Ties a copy to its pool: it goes back only when it has a pool and is not inside, and a missing
 * pool is looked up once and then remembered.
 */
#include "core/pools/poolable_object_info.h"

#include "core/pools/pool_manager.h"

namespace holdout {

void PoolableObjectInfo::ReturnToPool() {
  if (poolReference && !inPool) poolReference->Push(Object());
}

ObjectPool& PoolableObjectInfo::GetPool() {
  if (!poolReference) poolReference = PoolManager::Instance().PoolForObject(Object());
  return *poolReference;
}

void PoolableObjectInfo::SetPool(ObjectPool* pool) { poolReference = pool; }

}  // namespace holdout
