#pragma once

#include "engine/scene/ref.h"
#include "engine/system/app_state.h"

namespace holdout {

/// Finds the latest `T`, which puts itself here when it is created. Unlike a singleton, none is
/// made on demand: without its authored fields it would be of no use.
template <class T>
class LastCreated {
 public:
  /// Throws while there is none.
  static T& Instance() { return *AppState<Slot>().instance; }
  static T* InstanceIfExist() {
    const Slot* slot = FindAppState<Slot>();
    return slot != nullptr ? slot->instance.Get() : nullptr;
  }

 protected:
  void BecomeInstance() { AppState<Slot>().instance = static_cast<T*>(this); }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace holdout
