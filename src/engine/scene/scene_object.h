#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace holdout {

class Component;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in a scene, with a pose, children and components. Templates are scene objects
/// too, which never become active: read their components, and `Instantiate` them.
class SceneObject final : public Tracked {
 public:
  /// An empty, active object: at its parent's origin, or at the root of the first scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  SceneObject(const SceneObject&) = delete;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);
  /// Unique among the objects and components of a run, and the same in every run of one seed.
  int Id() const { return id; }
  /// "Root/Child/Name", for messages.
  std::string Path() const;
  bool IsTemplate() const;
  /// Authored as `"static": true` here or above: a promise that it will never move.
  bool IsStatic() const;

  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Its own switch and those of everything above it.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // Hierarchy

  SceneObject* Parent() const {
    return parent != nullptr && !parent->isContainer ? parent : nullptr;
  }
  SceneObject& Root();
  /// Null moves it to the root of its scene. It becomes the last child.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  /// The live list: copy it before a loop that re-parents or destroys at once.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// Follows a path of child names such as "Arm/Hand"; inactive children count.
  SceneObject* Find(std::string_view path) const;
  /// The nearest object of that name at any depth below this one.
  SceneObject* FindDescendant(std::string_view descendantName) const;
  /// True for the object itself, too.
  bool IsInside(const SceneObject& ancestor) const;
  /// Itself included. Those of a top object are the top objects of its scene.
  const std::vector<SceneObject*>& Siblings() const { return parent->children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Pose

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return holdout::EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalPose(Vec3 position, Quat rotation);
  /// No offset, no rotation, unit scale.
  void ResetLocalPose();

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return holdout::EulerAngles(Rotation()); }
  /// The product of the scales from the root down; exact unless a rotated child is skewed.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  /// Does nothing when the target is where the object is.
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about its own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(localRotation * Euler(angles)); }
  void RotateAround(Vec3 point, Vec3 axis, float angle);

  const Mat4& LocalToWorld() const {
    if (poseIsStale) RefreshPose();
    return localToWorld;
  }
  Vec3 TransformPoint(Vec3 local) const { return holdout::TransformPoint(LocalToWorld(), local); }
  Vec3 TransformVector(Vec3 local) const { return holdout::TransformVector(LocalToWorld(), local); }
  /// An axis scaled to zero gives zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  // Components. `T` is a class or an interface; the order is the authored one.

  const std::vector<Component*>& Components() const { return components; }

  /// Its hooks run at once if the object is active. Needs engine/content/fields.h.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const TypeInfo& type);
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? *found : AddComponent<T>();
  }

  template <class T>
  T* GetComponent() const {
    for (Component* component : components) {
      if (T* match = As<T>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }
  /// Looks at the object itself, then upwards.
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* at = this; at != nullptr; at = at->parent) {
      if (T* match = at->GetComponent<T>()) return match;
    }
    return nullptr;
  }
  /// Looks at the object itself, then depth first through the children that are switched on.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* match = GetComponent<T>()) return match;
    for (const SceneObject* child : children) {
      if (!includeInactive && !child->activeSelf) continue;
      if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectBelow(found, includeInactive);
    return found;
  }

 private:
  friend class World;

  SceneObject() = default;

  template <class T, class From>
  static T* As(From* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (Component* component : components) {
      if (T* match = As<T>(component)) found.push_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<T*>& found, bool includeInactive) const {
    Collect(found);
    for (const SceneObject* child : children) {
      if (includeInactive || child->activeSelf) child->CollectBelow(found, includeInactive);
    }
  }

  void RefreshPose() const;
  void InvalidatePose();

  std::string name;
  std::string tag;
  /// The roots of a scene hang under a hidden container, and so do the templates.
  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<Component*> components;

  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;
  mutable Mat4 localToWorld{1};
  mutable Quat worldRotation = kNoRotation;
  mutable bool poseIsStale = true;

  int id = 0;
  int layer = 0;
  bool activeSelf = true;
  bool active = false;
  bool staticSelf = false;
  bool isContainer = false;
  bool dying = false;
};

/// Copies a template or a live object with everything below it. References inside it follow the
/// copy; subscribers and undescribed fields are not copied. Hooks run once it is complete and in
/// place. Without a pose it keeps the local pose of the source.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
/// The pose is in world space.
SceneObject& Instantiate(const SceneObject& source, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);

/// The component of `copy` that stands where `source` stands on its own object.
Component& CounterpartOn(SceneObject& copy, const Component& source);

/// Copies the component's whole object and gives the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& source,
                                                        SceneObject* parent = nullptr) {
  return static_cast<T&>(CounterpartOn(Instantiate(source.Object(), parent), source));
}
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& source, Vec3 position,
                                                        Quat rotation,
                                                        SceneObject* parent = nullptr) {
  SceneObject& copy = Instantiate(source.Object(), position, rotation, parent);
  return static_cast<T&>(CounterpartOn(copy, source));
}

/// Takes effect at the end of the frame, or of the frame in which `delay` scaled seconds are up.
/// Destroying a component leaves its object. Null and repeated calls are harmless.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(SceneObject& object, float delay = 0) { Destroy(&object, delay); }
inline void Destroy(Component& component, float delay = 0) { Destroy(&component, delay); }

/// Runs the hooks, detaches and nulls the `Ref`s at once; the memory lasts to the frame's end.
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);
inline void DestroyNow(SceneObject& object) { DestroyNow(&object); }
inline void DestroyNow(Component& component) { DestroyNow(&component); }

}  // namespace holdout
