/*
 * Files entities under their exact runtime class and raises `OnUpdateEntitiesList` after each
 * change, so containers can drop lists gone stale.
 */
#include "core/entities/entity_registry.h"

#include <algorithm>

namespace holdout {

void EntityRegistry::RegisterEntity(Entity& entity) {
  ListOf(typeid(entity)).emplace_back(entity);
  OnUpdateEntitiesList(entity);
}

void EntityRegistry::UnregisterEntity(Entity& entity) {
  std::vector<Ref<Entity>>& list = ListOf(typeid(entity));
  const auto found = std::ranges::find(list, &entity, &Ref<Entity>::Get);
  // The entity may be absent, as `Entity::OnDestroy` unregisters again after a disable; the event
  // is raised all the same.
  if (found != list.end()) list.erase(found);
  OnUpdateEntitiesList(entity);
}

std::vector<Ref<Entity>>& EntityRegistry::ListOf(const std::type_info& type) {
  for (ClassList& list : entities) {
    if (*list.type == type) return list.members;
  }
  // Adding a class can move the others, so a returned reference holds only until then.
  return entities.emplace_back(ClassList{&type}).members;
}

}  // namespace holdout
