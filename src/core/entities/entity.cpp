#include "core/entities/entity.h"

#include "core/entities/entity_registry.h"
#include "engine/content/fields.h"

namespace holdout {

void Entity::Describe(Fields<Entity>& fields) {
  fields.Add("autoRegistration", &Entity::autoRegistration);
}

void Entity::AddEntityToRegistry() { EntityRegistry::Instance().RegisterEntity(*this); }

void Entity::RemoveEntityFromRegistry() {
  if (auto* registry = EntityRegistry::InstanceIfExist()) registry->UnregisterEntity(*this);
}

void Entity::OnEnable() {
  if (autoRegistration) AddEntityToRegistry();
}

void Entity::OnDisable() {
  if (autoRegistration) RemoveEntityFromRegistry();
}

void Entity::OnDestroy() {
  // Even one that registered by hand must not stay listed once it is gone.
  RemoveEntityFromRegistry();
}

}  // namespace holdout
