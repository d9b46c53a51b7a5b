/*
 * Looks objects up by path or tag and passes loading, unloading and counting on to the current
 * `World`, keeping no state of its own. Searches start at the children of the scene containers in
 * load order, so a match in an earlier scene wins. The lists of roots are copies, so a caller may
 * destroy objects while going through one.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

namespace holdout {
namespace {

template <class Predicate>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Predicate& matches) {
  // Depth first: an object's whole subtree is searched before its next sibling, and an inactive
  // object hides everything below it.
  for (SceneObject* object : objects) {
    if (!object->IsActive()) continue;
    if (matches(*object)) return object;
    if (SceneObject* below = FirstActive(object->Children(), matches)) return below;
  }
  return nullptr;
}

bool PathEndsWith(const SceneObject* object, std::string_view path) {
  if (object == nullptr) return false;
  // The path is matched from its end: for "A/B" the object must be named `B`, then its parent is
  // asked for "A". Running out of parents fails the match.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object->Name() == path;
  return object->Name() == path.substr(slash + 1) &&
         PathEndsWith(object->Parent(), path.substr(0, slash));
}

}  // namespace

void Scenes::Load(std::string_view name) { World::Current().LoadScene(name); }

void Scenes::Unload(std::string_view name) { World::Current().UnloadScene(name); }

bool Scenes::IsLoaded(std::string_view name) { return World::Current().FindScene(name) != nullptr; }

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> roots;
  for (const World::Scene& scene : World::Current().LoadedScenes()) {
    const std::vector<SceneObject*>& own = scene.container->Children();
    roots.insert(roots.end(), own.begin(), own.end());
  }
  return roots;
}

std::vector<SceneObject*> Scenes::Roots(std::string_view name) {
  const World::Scene* scene = World::Current().FindScene(name);
  return scene != nullptr ? scene->container->Children() : std::vector<SceneObject*>();
}

SceneObject* Scenes::Find(std::string_view name) {
  return FirstActive(Roots(), [&](const SceneObject& at) { return PathEndsWith(&at, name); });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
  return FirstActive(Roots(), [&](const SceneObject& at) { return at.Tag() == tag; });
}

int Scenes::ObjectCount() { return World::Current().ObjectCount(); }

}  // namespace holdout
