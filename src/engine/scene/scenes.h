#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

/// The loaded scenes. The first one lasts the whole run and takes every object made at run time,
/// unless that is parented into another.
class Scenes {
 public:
  /// Adds content/scenes/<name>.json and runs its hooks, at once. Throws `ContentError`.
  static void Load(std::string_view name);
  /// Destroys what is in the scene, at once.
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  /// The top objects of all scenes, or of one.
  static std::vector<SceneObject*> Roots();
  static std::vector<SceneObject*> Roots(std::string_view name);

  /// The first active object of that name; "A/B" is a `B` directly under an `A`.
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithTag(std::string_view tag);

  /// Walks every scene: not for each frame.
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
      if (!includeInactive && !root->IsActive()) continue;
      const std::vector<T*> below = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), below.begin(), below.end());
    }
    return found;
  }
  template <class T>
  static T* FindFirst(bool includeInactive = false) {
    const std::vector<T*> found = FindAll<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  /// How many objects are alive, templates aside.
  static int ObjectCount();
};

}  // namespace holdout
