#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace holdout {

/// The bookkeeping behind one `SingletonScenelet` class.
class OmniSingleton {
 public:
  explicit OmniSingleton(const std::type_info& type) : type(type) {}

  /// The object under which singletons made on demand live.
  static SceneObject& AutocreateRoot();

  /// Never creates once the last instance has been destroyed.
  Component* GetSingleton(bool autoCreate) {
    if (!instance && autoCreate && !destroySingletonCalled) Create();
    return instance;
  }
  /// The same, but throws where that gives null.
  Component& RequireSingleton();

  void InternalAwake(Component& awoken);
  void InternalDestroy();

 private:
  void Create();

  const std::type_info& type;
  Ref<Component> instance;
  int globalInstanceCount = 0;
  bool destroySingletonCalled = false;
};

}  // namespace holdout
