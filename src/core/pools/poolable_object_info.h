#pragma once

#include "engine/scene/component.h"

namespace holdout {

class ObjectPool;

/// Remembers which pool a copy came from.
class PoolableObjectInfo final : public Component {
 public:
  /// Harmless when the copy is in its pool already.
  void ReturnToPool();
  /// Without a pool yet, as on a template, it is the pool for copies of this very object.
  ObjectPool& GetPool();
  bool InPool() const { return inPool; }

  // For the pool.
  void SetPool(ObjectPool* pool);
  void SetInPool(bool value) { inPool = value; }

 private:
  Ref<ObjectPool> poolReference;
  bool inPool = false;
};

}  // namespace holdout
