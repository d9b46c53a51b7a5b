#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace holdout {

class Collider;
struct Collision;
template <class T>
class Fields;

/// One aspect of a scene object. Subclasses override the hooks they need, at any access level,
/// and list their authored fields in a public static `Describe`.
class Component : public Tracked {
 public:
  /// Content may also give any component `"enabled": false`.
  static void Describe(Fields<Component>&) {}

  Component() = default;
  Component(const Component&) = delete;

  /// Once, when the object first becomes active; also for a disabled component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update or physics step that finds it enabled.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  /// A renderer on the same object came into or left the view of all cameras.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  /// The object's rectangle changed size.
  virtual void OnRectChanged() {}

  /// The object, or one above it, has moved, turned, been scaled or re-parented. Sent to enabled
  /// components, and not again until the world pose has been read: only note it, change nothing.
  virtual void OnPoseChanged() {}
  /// The object, or one above it, has a new parent. Sent to created components.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  SceneObject& Object() const { return *object; }
  const std::string& Name() const { return object->Name(); }
  /// Unique among the objects and components of a run, and the same in every run of one seed.
  int Id() const { return id; }
  const TypeInfo& GetType() const { return *type; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }
  bool IsCreated() const { return created; }
  bool HasStarted() const { return started; }

  Vec3 Position() const { return object->Position(); }
  Quat Rotation() const { return object->Rotation(); }

  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return object->GetComponents<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return object->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return object->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return object->GetComponentsInChildren<T>(includeInactive);
  }

  /// Runs the routine at once to its first wait. It ends with this component or when the object
  /// is deactivated, but not when the component is disabled. On an inactive object it never runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls a handler listed in `Describe`; false when there is none of that name.
  bool Call(std::string_view handler, int index = 0);

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object = nullptr;
  const TypeInfo* type = nullptr;
  std::vector<RoutineHandle> routines;
  int id = 0;
  std::uint8_t hooks = 0;   ///< The `FrameHook`s that its class overrides.
  std::uint8_t listed = 0;  ///< The `FrameHook` lists that it is on.
  bool enabled = true;
  bool created = false;
  bool creating = false;
  bool running = false;
  bool started = false;
  bool dying = false;
};

/// Logs the exception being handled, with the path of the component's object.
void LogCaughtException(const Component& source);

/// The net under every call from the engine into a component: an exception is logged and the
/// frame goes on.
template <class Function>
void Guard(const Component& source, Function&& function) {
  try {
    function();
  } catch (...) {
    LogCaughtException(source);
  }
}

/// Calls `function` under `Guard` for each created component of the object, enabled or not, that
/// is a `T`. The function may add and destroy components.
template <class T = Component, class Function>
void SendTo(SceneObject& object, Function&& function) {
  const std::vector<Component*> components = object.Components();
  for (Component* component : components) {
    if (!component->IsAlive() || !component->IsCreated()) continue;
    if (T* receiver = dynamic_cast<T*>(component)) Guard(*component, [&] { function(*receiver); });
  }
}

}  // namespace holdout
