/*
 * Passes each update on to a list of objects, in the order they were added.
 */
#include "match/world/plants/bushes_handler.h"

#include <algorithm>

namespace holdout {

void BushesHandler::AddHandledObject(ISupportCustomUpdate& object) {
  handledObjects.emplace_back(object);
}

void BushesHandler::RemoveHandledObject(ISupportCustomUpdate& object) {
  const auto entry = std::ranges::find(handledObjects, &object, &Ref<ISupportCustomUpdate>::Get);
  // Removes one entry only; an object added twice is updated twice until removed twice.
  if (entry != handledObjects.end()) handledObjects.erase(entry);
}

void BushesHandler::CustomUpdate(float deltaTime) {
  // By index, because an update may change the list.
  for (std::size_t i = 0; i < handledObjects.size(); ++i) {
    // References that have become null are skipped.
    if (ISupportCustomUpdate* object = handledObjects[i]) object->CustomUpdate(deltaTime);
  }
}

}  // namespace holdout
