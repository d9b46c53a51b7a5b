#pragma once

#include "core/singletons/omni_singleton.h"
#include "engine/scene/event.h"
#include "engine/system/app_state.h"

namespace holdout {

/// A component that exists once, and is made on demand when no scene has it. `T` must be a
/// registered type; if it overrides `OnCreate` or `OnDestroy`, it calls this class's.
template <class T>
class SingletonScenelet : public Component {
 public:
  /// Throws once the last instance has been destroyed.
  static T& Instance() { return static_cast<T&>(AppState<Keeper>().RequireSingleton()); }
  /// Like `Instance`, but null where that throws.
  static T* TryInstance() { return static_cast<T*>(AppState<Keeper>().GetSingleton(true)); }
  /// Never creates one: for disable and destroy hooks.
  static T* InstanceIfExist() {
    Keeper* keeper = FindAppState<Keeper>();
    return keeper != nullptr ? static_cast<T*>(keeper->GetSingleton(false)) : nullptr;
  }

  virtual bool IsSingletonObject() const { return true; }

 protected:
  void OnCreate() override {
    if (IsSingletonObject()) AppState<Keeper>().InternalAwake(*this);
  }
  void OnDestroy() override {
    if (IsSingletonObject()) AppState<Keeper>().InternalDestroy();
  }

 private:
  struct Keeper : OmniSingleton {
    Keeper() : OmniSingleton(typeid(T)) {}
  };
};

}  // namespace holdout
