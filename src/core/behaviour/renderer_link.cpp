/*
 * Passes the engine's visibility callbacks on to the listed handlers in list order, skipping null
 * references; `BaseBehaviour` turns both into one hook with a flag.
 */
#include "core/behaviour/renderer_link.h"

#include "engine/content/fields.h"

namespace holdout {

void RendererLink::Describe(Fields<RendererLink>& fields) {
  fields.Add("eventHandlers", &RendererLink::eventHandlers);
}

void RendererLink::OnBecameVisible() {
  for (BaseBehaviour* handler : eventHandlers) {
    if (handler != nullptr) handler->OnRendererLinkBecameVisible();
  }
}

void RendererLink::OnBecameInvisible() {
  for (BaseBehaviour* handler : eventHandlers) {
    if (handler != nullptr) handler->OnRendererLinkBecameInvisible();
  }
}

}  // namespace holdout
