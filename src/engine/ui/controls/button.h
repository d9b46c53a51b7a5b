#pragma once

#include "engine/content/handler_link.h"
#include "engine/scene/event.h"
#include "engine/ui/controls/control.h"

namespace holdout {

/// When clicked, calls the handler that content names as `onClick`, then raises `OnClick`.
class Button : public Control, public IPointerClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  Event<> OnClick;

  /// What a click does; nothing while it is not interactable.
  void Click();
  void OnPointerClick(const PointerData&) override { Click(); }

 private:
  HandlerLink onClick;
};

}  // namespace holdout
