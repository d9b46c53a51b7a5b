#pragma once

#include <concepts>

#include "core/pools/object_pool.h"

namespace holdout {

/// The everyday calls on pools.
class ObjectPoolHelper {
 public:
  /// An active copy from the template's pool, for the caller to place.
  static SceneObject& Pop(SceneObject& prefab);
  template <std::derived_from<Component> T>
  static T& Pop(const T& prefab) {
    return static_cast<T&>(CounterpartOn(Pop(prefab.Object()), prefab));
  }

  /// Destroys an object that never came from a pool.
  static void ReturnToPool(SceneObject& object);

  /// A copy from a pool where there is one, else a plain copy.
  static SceneObject& Clone(SceneObject& prefab, bool autocreatepool,
                            const ObjectPool::PreAction& preAction = {});
};

}  // namespace holdout
