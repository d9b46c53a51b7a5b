/*
 * Forwards the call to the target component, with the stored or a given index.
 */
#include "engine/content/handler_link.h"

#include "engine/scene/component.h"

namespace holdout {

void HandlerLink::Invoke() const { InvokeWith(index); }

void HandlerLink::InvokeWith(int otherIndex) const {
  if (target) target->Call(handler, otherIndex);
}

}  // namespace holdout
