#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace holdout {

/// What to do when something has finished: call a component's named handler, or else a callback.
struct InvokeData {
  static void Describe(Fields<InvokeData>& fields);

  Ref<Component> script;
  Ref<Component> newScript;
  std::string method;
  float delay = 0;
  std::function<void()> toDo;
  bool isTrigger = false;

  /// The handler is called `after` seconds, a callback at once. False when there is neither.
  bool Call(float after = 0);
  void Reset();
};

}  // namespace holdout
