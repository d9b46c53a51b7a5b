#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

class DrawList;
class Shader;

/// Searches and changes that cover a whole hierarchy. A null object gives nothing.
class ScenenodeExtension {
 public:
  static void SetLayerRecursively(SceneObject* object, int newLayer);
  static void SetSortingLayerRecursively(SceneObject* object, int newLayer);

  /// The active objects with that tag at or below `root`, depth first.
  static std::vector<SceneObject*> FindTagged(SceneObject& root, std::string_view tag);

  /// Depth first, inactive children included.
  template <class T>
  static T* FindComponentInChildren(const SceneObject* object) {
    return object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
  }
  /// Appends the first `T` of each object.
  template <class T>
  static void FindComponentsInChildren(const SceneObject* object, std::vector<T*>& list) {
    if (object == nullptr) return;
    if (T* found = object->GetComponent<T>()) list.push_back(found);
    for (const SceneObject* child : object->Children()) FindComponentsInChildren(child, list);
  }
  template <class T>
  static T* FindComponentInParent(const SceneObject* object) {
    return object != nullptr ? object->GetComponentInParent<T>() : nullptr;
  }
  /// Passes over the object itself and over inactive ancestors.
  template <class T>
  static T* GetComponentOnlyInParent(const SceneObject& object) {
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
      T* found = at->GetComponent<T>();
      if (found != nullptr && at->IsActive()) return found;
    }
    return nullptr;
  }
  /// Fills an empty `component` from the object, adding one if need be.
  template <class T>
  static T& GetRequiredComponent(SceneObject& object, Ref<T>& component) {
    if (!component) component = object.GetOrAddComponent<T>();
    return *component;
  }
  /// Always empty; `Scenes::FindAll` does search.
  template <class T>
  static std::vector<T*> GetAllObjectsInScene() {
    return {};
  }

  /// Draws the hierarchy's meshes, unskinned, at another pose.
  static void Render(DrawList& list, const SceneObject& object, Vec3 position, Quat rotation,
                     Vec3 scale = kOne);
  /// While it is set, `Render` draws with this shader instead of each material's own.
  static void SetReplaceShader(std::shared_ptr<Shader> shader);
};

}  // namespace holdout
