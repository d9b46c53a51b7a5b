/*
 * Keeps the one instance of a singleton class and counts how many have awoken. A request makes a
 * missing instance through the type registry, while the components' create and destroy hooks
 * report to the count. Once the count has fallen back to zero, nothing is created again.
 */
#include "core/singletons/omni_singleton.h"

#include <stdexcept>

#include "core/debug/custom_debug.h"
#include "core/singletons/registered_type.h"
#include "engine/content/type_info.h"
#include "engine/scene/scenes.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr const char* kAutocreateRootName = "AutoSingletons";

struct SharedRoot {
  Ref<SceneObject> object;
};

}  // namespace

SceneObject& OmniSingleton::AutocreateRoot() {
  Ref<SceneObject>& root = AppState<SharedRoot>().object;
  if (!root) root = Scenes::Find(kAutocreateRootName);
  if (!root) root = SceneObject::Create(kAutocreateRootName);
  return *root;
}

Component& OmniSingleton::RequireSingleton() {
  if (Component* found = GetSingleton(true)) return *found;
  throw std::logic_error("The singleton " + TypeName(type) + " has been destroyed");
}

void OmniSingleton::Create() {
  const TypeInfo& info = RegisteredType(type);
  // Stored here as well, because a class whose `IsSingletonObject` is false does not reach
  // `InternalAwake`.
  instance = SceneObject::Create(info.name, &AutocreateRoot()).AddComponent(info);
  CustomDebug::LogWarning("Create singleton : {}", info.name);
}

void OmniSingleton::InternalAwake(Component& awoken) {
  // A second awake is counted but does not replace the instance; two awakes and one destroy leave
  // the count at 1.
  if (++globalInstanceCount > 1) {
    CustomDebug::LogWarning("More than one awake of SingletonScenelet {}", TypeName(type));
    return;
  }
  instance = awoken;
}

void OmniSingleton::InternalDestroy() {
  if (globalInstanceCount <= 0) {
    CustomDebug::LogWarning("More than one destroy of SingletonScenelet {}", TypeName(type));
    return;
  }
  if (--globalInstanceCount > 0) return;
  destroySingletonCalled = true;
  instance = nullptr;
}

}  // namespace holdout
