#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace holdout {

class CopyMap;

/// Owns every object, component and routine, and runs their hooks. Only the engine talks to it.
class World {
 public:
  struct Scene {
    std::string name;
    SceneObject* container;
  };

  static World& Current();

  World();
  ~World();

  // A frame

  void RunStarts();
  void RunPhysicsStepHooks();
  void RunUpdates();
  void RunLateUpdates();
  void ResumeRoutines(RoutineWait::Kind phase);
  /// Destroys what is due and frees what is dead.
  void FinishFrame();
  /// Calls `hook` for each created component of each active object.
  void Broadcast(const std::function<void(Component&)>& hook);

  // Scenes

  const std::vector<Scene>& LoadedScenes() const { return scenes; }
  const Scene* FindScene(std::string_view name) const;
  void LoadFirstScene(std::string_view name);
  void LoadScene(std::string_view name);
  void UnloadScene(std::string_view name);
  void DestroyEverything();
  int ObjectCount() const { return objectCount; }

  // Building. None of these runs a hook; `RefreshActivity` does that afterwards.

  SceneObject& TemplateContainer() const { return *templates; }
  /// A null parent is the root of the first scene.
  SceneObject& NewObject(std::string name, SceneObject* parent);
  Component& NewComponent(SceneObject& object, const TypeInfo& type);
  SceneObject& CopyTree(const SceneObject& source, SceneObject* parent);
  static void SetStatic(SceneObject& object, bool value) { object.staticSelf = value; }

  // Life cycle

  /// Brings the tree's activity in line with its switches, running the hooks that this calls for.
  void RefreshActivity(SceneObject& object);
  void RefreshActivity(Component& component);
  void Reparent(SceneObject& object, SceneObject* parent);
  static void NotifyChildrenChanged(SceneObject* parent);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void DestroyLater(SceneObject* object, Component* component, float delay);
  void DestroyTrees(std::span<SceneObject* const> roots);
  void DestroyComponent(Component& component);

 private:
  /// The started components that override one per-frame hook, in the order they were enabled.
  struct HookList {
    FrameHook hook;
    void (Component::*method)();
    std::vector<Component*> components;
  };
  struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double time;
  };

  SceneObject& NewContainer(bool active);
  void FillScene(SceneObject& container, std::string_view name);
  SceneObject& CopyStructure(const SceneObject& source, SceneObject* parent, CopyMap& map);
  static void CopyAllFields(SceneObject& copy, const SceneObject& source, const CopyMap& map);
  static void Detach(SceneObject& object);

  static void MarkActivity(SceneObject& object, std::vector<Component*>& changed);
  void RunActivityHooks(std::span<Component* const> changed);
  void Enlist(Component& component);
  void RunHook(HookList& list);

  static void RunDestroyHook(Component& component);
  static bool RunDestroyHooks(SceneObject& object);
  void Bury(SceneObject& object);
  void DestroyWhatIsDue();
  void FreeTheDead();

  std::vector<Scene> scenes;
  SceneObject* templates = nullptr;

  std::vector<Ref<Component>> unstarted;
  std::array<HookList, 3> hookLists;
  bool hookListsHaveGaps = false;
  std::vector<std::shared_ptr<RunningRoutine>> routines;

  std::vector<Doomed> doomed;
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;

  /// Templates count downwards, so that the time at which one is loaded changes no live id.
  int lastId = 0;
  int lastTemplateId = 0;
  int objectCount = 0;
};

}  // namespace holdout
