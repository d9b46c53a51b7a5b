#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

/// A stack of inactive copies of one template.
class ObjectPool : public Component {
 public:
  using PreAction = std::function<void(SceneObject&)>;

  static constexpr Vec3 GO_POOL_POSITION{0, 0, -1000};

  static void Describe(Fields<ObjectPool>& fields);

  SceneObject* Prefab() const { return prefab; }
  void SetPrefab(SceneObject* value) { prefab = value; }
  /// The copies are made at the pool's start, so this may follow `PoolForObject`.
  int PreInstantiateCount() const { return preInstantiateCount; }
  void SetPreInstantiateCount(int value) { preInstantiateCount = value; }
  void SetAutoExtend(bool value) { autoExtend = value; }
  int CurrentCount() const { return currentCount; }

  /// An active copy, still where it was parked: the caller places it. Null only when the pool is
  /// empty and does not extend itself.
  virtual SceneObject* Pop(const PreAction& preAction = {});
  virtual void Push(SceneObject& object);

  virtual int GetObjectsCount() const { return GetStackLenght(); }
  int GetStackLenght() const { return static_cast<int>(stack.size()); }
  /// Takes a copy off the stack without waking it.
  SceneObject* PopObjectForUnload() { return PopObject(); }
  /// A copy that belongs to this pool but is not in it. Throws without a template.
  virtual SceneObject& CreateNewObject();
  /// Destroys the waiting copies beyond the number made at the start.
  void ReleaseSpares();

 protected:
  void OnStart() override;
  virtual void PushObject(SceneObject& object) { stack.emplace_back(object); }
  /// Null when no copy is left.
  virtual SceneObject* PopObject();

 private:
  Ref<SceneObject> prefab;
  int preInstantiateCount = 0;
  bool autoExtend = false;

  Ref<SceneObject> parent;
  int currentCount = 0;
  std::vector<Ref<SceneObject>> stack;
};

}  // namespace holdout
