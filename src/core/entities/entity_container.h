#pragma once

#include <memory>
#include <vector>

#include "core/entities/entity_registry.h"

namespace holdout {

/// The entities of one moment. It is cheap to copy, and safe to walk while entities come and go.
template <class T>
class EntitySnapshot {
 public:
  using List = std::vector<Ref<T>>;

  EntitySnapshot() : list(std::make_shared<const List>()) {}
  explicit EntitySnapshot(std::shared_ptr<const List> list) : list(std::move(list)) {}

  auto begin() const { return list->begin(); }
  auto end() const { return list->end(); }
  std::size_t size() const { return list->size(); }
  bool empty() const { return list->empty(); }
  T* operator[](std::size_t index) const { return list->at(index); }
  bool operator==(const EntitySnapshot& other) const { return *list == *other.list; }

 private:
  std::shared_ptr<const List> list;
};

/// The live entities of one class, gathered anew only after that class's list has changed.
///
///     for (Character* character : characters.Entities()) ...
template <class T>
class EntityContainer final : public Tracked {
 public:
  explicit EntityContainer(bool subClasses = true) : useSubclasses(subClasses) {}
  EntityContainer(const EntityContainer&) = delete;
  ~EntityContainer() override {
    if (registry) registry->OnUpdateEntitiesList.UnsubscribeAll(this);
  }

  EntitySnapshot<T> Entities() {
    if (!entities || !registry) UpdateEntities();
    return EntitySnapshot<T>(entities);
  }

 private:
  using List = typename EntitySnapshot<T>::List;

  void UpdateEntities() {
    // Not in the constructor: containers are also members of components in templates.
    if (!registry) {
      registry = EntityRegistry::TryInstance();
      if (registry) registry->OnUpdateEntitiesList.Subscribe(this, &EntityContainer::NoteChange);
    }
    entities = std::make_shared<const List>(
        registry ? registry->template GetEntitiesByType<T>(useSubclasses) : List());
  }

  void NoteChange(Entity& changed) {
    if (entities && EntityRegistry::IsOfType<T>(changed, useSubclasses)) entities.reset();
  }

  bool useSubclasses;
  Ref<EntityRegistry> registry;
  std::shared_ptr<const List> entities;  ///< Null while out of date.
};

}  // namespace holdout
