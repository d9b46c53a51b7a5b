#pragma once

#include <typeinfo>
#include <vector>

#include "core/entities/entity.h"
#include "core/singletons/singleton_scenelet.h"

namespace holdout {

/// The live entities, in one list for each exact class.
class EntityRegistry final : public SingletonScenelet<EntityRegistry> {
 public:
  /// The list of this entity's class has changed.
  Event<Entity&> OnUpdateEntitiesList;

  void RegisterEntity(Entity& entity);
  void UnregisterEntity(Entity& entity);
  void RegisterType(const std::type_info& type) { ListOf(type); }

  /// True when the entity's class is `T` or, with `subclasses`, derives from it.
  template <class T>
  static bool IsOfType(const Entity& entity, bool subclasses) {
    return subclasses ? dynamic_cast<const T*>(&entity) != nullptr : typeid(entity) == typeid(T);
  }

  /// Class by class as they first appeared, each in the order of registration.
  template <class T>
  std::vector<Ref<T>> GetEntitiesByType(bool subclasses) const {
    std::vector<Ref<T>> found;
    for (const ClassList& list : entities) {
      for (Entity* entity : list.members) {
        if (entity == nullptr) continue;
        if (!IsOfType<T>(*entity, subclasses)) break;
        found.emplace_back(static_cast<T*>(entity));
      }
    }
    return found;
  }

 private:
  struct ClassList {
    const std::type_info* type = nullptr;
    std::vector<Ref<Entity>> members;
  };

  std::vector<Ref<Entity>>& ListOf(const std::type_info& type);

  std::vector<ClassList> entities;
};

}  // namespace holdout
