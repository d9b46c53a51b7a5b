/*
 * Hands out copies of a prefab and takes them back for reuse. The start fills the stack, `Pop`
 * wakes a waiting copy or makes one if allowed, and `Push` parks a copy and switches it off. Both
 * mark the copy's `PoolableObjectInfo` as in or out of the pool and notify its callbacks.
 */
#include "core/pools/object_pool.h"

#include <stdexcept>

#include "core/pools/pool_callback.h"
#include "core/pools/pool_manager.h"
#include "core/pools/poolable_object_info.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

// Makes the first call throughout the hierarchy, then the second only on the object's own
// components.
void Notify(SceneObject& object, void (IPoolCallback::*toAll)(), void (IPoolCallback::*toTop)()) {
  for (IPoolCallback* callback : object.GetComponentsInChildren<IPoolCallback>()) {
    (callback->*toAll)();
  }
  for (IPoolCallback* callback : object.GetComponents<IPoolCallback>()) (callback->*toTop)();
}

}  // namespace

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
  fields.Add("prefab", &ObjectPool::prefab);
  fields.Add("preInstantiateCount", &ObjectPool::preInstantiateCount);
  fields.Add("autoExtend", &ObjectPool::autoExtend);
}

void ObjectPool::OnStart() {
  // Until this is set, `Push` parks copies under the pool manager's root.
  parent = Object();
  for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

SceneObject* ObjectPool::Pop(const PreAction& preAction) {
  SceneObject* object = GetObjectsCount() > 0 ? PopObject() : nullptr;
  // Also reached when the stack had entries but all of their objects were destroyed.
  if (object == nullptr && autoExtend) object = &CreateNewObject();
  if (object == nullptr) return nullptr;

  object->SetActive(true);
  object->GetOrAddComponent<PoolableObjectInfo>().SetInPool(false);
  // Runs on an active copy and before the callbacks, so that they find what the caller has set up.
  if (preAction) preAction(*object);
  Notify(*object, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
  currentCount = GetObjectsCount();
  return object;
}

void ObjectPool::Push(SceneObject& object) {
  object.GetOrAddComponent<PoolableObjectInfo>().SetInPool(true);
  PushObject(object);
  // The callbacks run before the copy is moved, given a new parent and switched off, so they still
  // see it where it was last used.
  Notify(object, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);

  object.SetPosition(GO_POOL_POSITION);
  SceneObject& home = parent ? *parent : PoolManager::Instance().PoolObjectsRoot();
  if (object.Parent() != &home) object.SetParent(&home);
  object.SetActive(false);
  currentCount = GetObjectsCount();
}

void ObjectPool::ReleaseSpares() {
  while (GetStackLenght() > preInstantiateCount) DestroyNow(PopObject());
  currentCount = GetObjectsCount();
}

SceneObject* ObjectPool::PopObject() {
  // A copy may have been destroyed while it waited here.
  while (!stack.empty()) {
    SceneObject* object = stack.back();
    stack.pop_back();
    if (object != nullptr) return object;
  }
  return nullptr;
}

SceneObject& ObjectPool::CreateNewObject() {
  if (!prefab) throw std::logic_error("Missing prefab in pool : " + Name());
  SceneObject& copy = Instantiate(*prefab);
  copy.SetName(prefab->Name());
  // Ties the copy to this pool. `ObjectPoolHelper::Clone` asks an object for this link, so cloning
  // a pooled copy draws on the same pool.
  copy.GetOrAddComponent<PoolableObjectInfo>().SetPool(this);
  return copy;
}

}  // namespace holdout
