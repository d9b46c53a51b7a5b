#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace holdout {

class Component;

/// A call named in content, such as a button's: "MainMenu.OnPlay" or "Slots.OnPick(2)" goes to
/// the nearest component of that class at or above the object, and "Panel:Popup.Close" to the one
/// on a named object. The class lists the method with `fields.Handler`.
struct HandlerLink {
  Ref<Component> target;
  std::string handler;
  int index = 0;

  /// Does nothing without a live target.
  void Invoke() const;
  void InvokeWith(int otherIndex) const;
};

}  // namespace holdout
