/*
 * Keeps the tree of scenes, objects and components, and decides when each hook runs and when
 * memory goes. Changes come in two steps: the tree is altered and marked first, then hooks run,
 * since a hook may call back in and change anything. Newly enabled components wait in `unstarted`,
 * are started before the next update or late update, and from then on are called through
 * `hookLists`. Destroyed things lose their lifetime at once but stay allocated in the dead lists
 * until `FreeTheDead`, so raw pointers held by a running loop still point at memory. `FinishFrame`
 * must therefore come after the frame's hooks.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/content/template_builder.h"
#include "engine/content/value_type.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scenes.h"
#include "engine/system/app_state.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

// These index `hookLists`, so they must keep the order in which the constructor fills it.
enum HookListIndex { kPhysicsSteps, kUpdates, kLateUpdates };

/// Destroy hooks may make new objects; those that keep doing so are freed without their hooks.
constexpr int kShutDownRounds = 8;

}  // namespace

World& World::Current() { return AppState<World>(); }

World::World()
    : hookLists{{{kPhysicsStepHook, &Component::OnPhysicsStep},
                 {kUpdateHook, &Component::OnUpdate},
                 {kLateUpdateHook, &Component::OnLateUpdate}}} {
  // The first scene exists, still unnamed, from the start, because `NewObject` falls back on its
  // container when given no parent.
  scenes.push_back({"", &NewContainer(true)});
  templates = &NewContainer(false);
}

World::~World() {
  for (const Scene& scene : scenes) Bury(*scene.container);
  Bury(*templates);
  // Routines go while the buried objects are still allocated, as a routine's locals may refer to
  // them.
  routines.clear();
  FreeTheDead();
}

// A frame

void World::RunStarts() {
  // Starting one component may add more.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // An entry is null once its component is destroyed. One that was switched on, off and on again
    // before its start is queued twice, and `started` drops the second entry. One that is off now
    // is queued again when it is next enabled.
    if (component == nullptr || !component->running || component->started) continue;
    component->started = true;
    // Listed before `OnStart`, so that the hook pass following in the same call already includes
    // it.
    Enlist(*component);
    Guard(*component, [&] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::RunPhysicsStepHooks() { RunHook(hookLists[kPhysicsSteps]); }

void World::RunUpdates() {
  RunStarts();
  RunHook(hookLists[kUpdates]);
}

void World::RunLateUpdates() {
  RunStarts();
  RunHook(hookLists[kLateUpdates]);
}

void World::RunHook(HookList& list) {
  // The count is taken first, so components enlisted by a hook wait for the next pass. Nothing is
  // erased here: a component that has stopped keeps its slot, and is skipped, until `FreeTheDead`.
  for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
    Component* component = list.components[i];
    if (component->running) Guard(*component, [&] { (component->*list.method)(); });
  }
}

void World::Enlist(Component& component) {
  for (HookList& list : hookLists) {
    // Passes only for a hook that the component has and is not yet listed for. One switched off
    // and on within a frame still has its `listed` bit, so it keeps its old place and is not
    // called twice.
    if ((component.hooks & ~component.listed & list.hook) == 0) continue;
    component.listed |= list.hook;
    list.components.push_back(&component);
  }
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.IsAlive() || owner.dying || !owner.object->active) return {};
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  routines.push_back(running);
  std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  owner.routines.emplace_back(running);
  // The first stretch runs at once, inside this call. The routine is registered with both the
  // world and its owner before that, so it can already be stopped from within.
  running->Resume();
  return RoutineHandle(running);
}

void World::ResumeRoutines(RoutineWait::Kind phase) {
  // Routines started during this pass lie beyond `count` and are left for a later one. Ended
  // routines stay in the list until `FinishFrame`, which keeps the indices steady.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->IsDue(phase)) routines[i]->Resume();
  }
}

void World::FinishFrame() {
  DestroyWhatIsDue();
  // A routine's locals are destroyed here, where they may safely start other routines.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  std::erase_if(routines, [&](const std::shared_ptr<RunningRoutine>& routine) {
    // The extra reference keeps the routine alive until `ended` is cleared; otherwise its locals
    // would be destroyed while `routines` is being compacted.
    if (routine->ended) ended.push_back(routine);
    return routine->ended;
  });
  ended.clear();
  FreeTheDead();
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : Scenes::FindAll<Component>()) {
    // The list was gathered beforehand, so an earlier hook may have destroyed a later entry.
    if (component->IsAlive() && component->created) Guard(*component, [&] { hook(*component); });
  }
}

// Scenes

const World::Scene* World::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(scenes, name, &Scene::name);
  return found != scenes.end() ? &*found : nullptr;
}

void World::LoadFirstScene(std::string_view name) {
  scenes.front().name = name;
  FillScene(*scenes.front().container, name);
}

void World::LoadScene(std::string_view name) {
  if (FindScene(name) != nullptr) {
    throw std::logic_error(fmt::format("The scene \"{}\" is already loaded", name));
  }
  // A broken file must leave no empty scene behind.
  SceneTemplate(name);
  scenes.push_back({std::string(name), &NewContainer(true)});
  FillScene(*scenes.back().container, name);
}

void World::FillScene(SceneObject& container, std::string_view name) {
  SceneObject& top = CopyTree(SceneTemplate(name), &container);
  std::vector<Component*> changed;
  // The template's top object is only a wrapper: its children move up into the container and
  // inherit its static flag. Emptying its child list keeps `Bury` from taking them along. Hooks
  // wait until all roots are in place, so the first `OnCreate` already finds the full scene.
  for (SceneObject* root : std::exchange(top.children, {})) {
    root->parent = &container;
    root->staticSelf |= top.staticSelf;
    container.children.push_back(root);
    MarkActivity(*root, changed);
  }
  Detach(top);
  Bury(top);
  RunActivityHooks(changed);
}

void World::UnloadScene(std::string_view name) {
  const Scene* scene = FindScene(name);
  if (scene == nullptr) return;
  if (scene == &scenes.front()) throw std::logic_error("The first scene cannot be unloaded");
  // Kept apart from `scene`, which points into `scenes` and may dangle once a destroy hook loads
  // another scene. The entry is erased by container for the same reason.
  SceneObject* container = scene->container;
  DestroyTrees({&container, 1});
  std::erase_if(scenes, [&](const Scene& other) { return other.container == container; });
}

void World::DestroyEverything() {
  for (int round = 0; round < kShutDownRounds; ++round) DestroyTrees(Scenes::Roots());
  routines.clear();
  // Copied, because `DestroyTrees` detaches each root from this very list.
  DestroyTrees(std::vector(templates->children));
  FreeTheDead();
}

// Building

SceneObject& World::NewContainer(bool active) {
  auto* container = new SceneObject();
  container->isContainer = true;
  container->activeSelf = active;
  // Set directly, since `MarkActivity` would call anything without a parent inactive. Whatever
  // hangs below the inactive template container thus never becomes active.
  container->active = active;
  return *container;
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  if (parent == nullptr) parent = scenes.front().container;
  if (!parent->IsAlive()) ThrowNullReference();
  auto* object = new SceneObject();
  object->name = std::move(name);
  object->parent = parent;
  parent->children.push_back(object);
  if (parent->IsTemplate()) {
    // Templates get -1, -2 and so on, live objects 1, 2 and so on. The sign later tells
    // `NewComponent` which counter to use and `Bury` whether the object was counted.
    object->id = --lastTemplateId;
  } else {
    object->id = ++lastId;
    ++objectCount;
  }
  return *object;
}

Component& World::NewComponent(SceneObject& object, const TypeInfo& type) {
  if (!object.IsAlive()) ThrowNullReference();
  if (type.createComponent == nullptr) {
    throw ContentError(fmt::format("{} is not a component that can be made", type.name));
  }
  Component* component = type.createComponent();
  component->object = &object;
  component->type = &type;
  component->hooks = type.frameHooks;
  component->id = object.id < 0 ? --lastTemplateId : ++lastId;
  object.components.push_back(component);
  return *component;
}

SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent) {
  if (!source.IsAlive()) ThrowNullReference();
  // `CopyStructure` would otherwise append to a child list that it is still walking.
  if (parent != nullptr && parent->IsInside(source)) {
    throw std::logic_error(fmt::format("{} cannot be copied into itself", source.Path()));
  }
  CopyMap map;
  // The whole structure is built before any field is copied, so the map already knows every twin,
  // even for a reference to a part that comes later in the tree.
  SceneObject& copy = CopyStructure(source, parent, map);
  map.Seal();
  CopyAllFields(copy, source, map);
  return copy;
}

SceneObject& World::CopyStructure(const SceneObject& source, SceneObject* parent, CopyMap& map) {
  SceneObject& copy = NewObject(source.name, parent);
  copy.tag = source.tag;
  copy.layer = source.layer;
  copy.activeSelf = source.activeSelf;
  copy.staticSelf = source.staticSelf;
  copy.localPosition = source.localPosition;
  copy.localRotation = source.localRotation;
  copy.localScale = source.localScale;
  map.Add(&source, &copy);
  for (const Component* component : source.components) {
    Component& twin = NewComponent(copy, *component->type);
    twin.enabled = component->enabled;
    map.Add(component, &twin);
  }
  for (const SceneObject* child : source.children) CopyStructure(*child, &copy, map);
  return copy;
}

void World::CopyAllFields(SceneObject& copy, const SceneObject& source, const CopyMap& map) {
  for (std::size_t i = 0; i < source.components.size(); ++i) {
    // Twins are paired by index alone, which holds because `CopyStructure` adds components and
    // children in source order and no hook runs in between.
    Component& from = *source.components[i];
    CopyFields(*from.type, WholeObject(*copy.components[i]), WholeObject(from), map);
  }
  for (std::size_t i = 0; i < source.children.size(); ++i) {
    CopyAllFields(*copy.children[i], *source.children[i], map);
  }
}

void World::Detach(SceneObject& object) {
  if (object.parent != nullptr) std::erase(object.parent->children, &object);
  object.parent = nullptr;
}

// Life cycle

void World::Reparent(SceneObject& object, SceneObject* parent) {
  // Without a parent the object becomes a root of the scene it is in now. This must be read before
  // `Detach` clears the link.
  if (parent == nullptr) parent = object.Root().parent;
  Detach(object);
  object.parent = parent;
  parent->children.push_back(&object);
}

void World::NotifyChildrenChanged(SceneObject* parent) {
  if (parent == nullptr || !parent->active || parent->components.empty()) return;
  SendTo(*parent, [](Component& component) { component.OnChildrenChanged(); });
}

void World::RefreshActivity(SceneObject& object) {
  std::vector<Component*> changed;
  MarkActivity(object, changed);
  RunActivityHooks(changed);
}

void World::RefreshActivity(Component& component) {
  Component* const changed = &component;
  RunActivityHooks({&changed, 1});
}

void World::MarkActivity(SceneObject& object, std::vector<Component*>& changed) {
  const bool active =
      object.activeSelf && !object.dying && object.parent != nullptr && object.parent->active;
  // Children depend on this object only through `active`, so if that is unchanged the subtree
  // needs no visit.
  if (active == object.active) return;
  object.active = active;
  for (Component* component : object.components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component);
  }
  for (SceneObject* child : object.children) MarkActivity(*child, changed);
}

/// Any hook may switch anything on or off, so each step asks again what is wanted now.
void World::RunActivityHooks(std::span<Component* const> changed) {
  for (Component* component : changed) {
    if (component->created || component->dying || !component->object->active) continue;
    // Set before the hook, so that a nested refresh does not create it twice. `creating` likewise
    // holds back `OnEnable` until `OnCreate` has returned. A disabled component is still created
    // if its object is active.
    component->created = true;
    component->creating = true;
    Guard(*component, [&] { component->OnCreate(); });
    component->creating = false;
  }
  for (Component* component : changed) {
    const bool wanted = component->enabled && component->created && !component->creating &&
                        !component->dying && component->object->active;
    if (wanted == component->running) continue;
    // Updated before the hook runs, so a nested call compares against the new state and does not
    // repeat it.
    component->running = wanted;
    if (!wanted) {
      hookListsHaveGaps |= component->listed != 0;
      Guard(*component, [&] { component->OnDisable(); });
      continue;
    }
    if (component->started) {
      Enlist(*component);
    } else {
      unstarted.emplace_back(component);
    }
    Guard(*component, [&] { component->OnEnable(); });
  }
}

// Destruction

void World::DestroyLater(SceneObject* object, Component* component, float delay) {
  // With the clock at 10, a delay of 2.5 falls due at 12.5, and a delay of 0 at the next
  // `FinishFrame`.
  doomed.push_back({object, component, AppState<FrameClock>().now + delay});
}

void World::DestroyWhatIsDue() {
  const double now = AppState<FrameClock>().now;
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // A copy, because a destroy hook may add to `doomed` and move its storage. Entries added that
    // way are reached in this same pass.
    const Doomed next = doomed[i];
    if (next.time > now) continue;
    DestroyNow(next.object.Get());
    DestroyNow(next.component.Get());
  }
  // Entries leave when their targets are gone, so one whose target died early is dropped before
  // its time.
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
}

void World::DestroyTrees(std::span<SceneObject* const> roots) {
  std::vector<Component*> changed;
  for (SceneObject* root : roots) {
    // All roots are marked before any hook runs, so every `OnDisable` already sees the whole group
    // as dying and inactive.
    root->dying = true;
    MarkActivity(*root, changed);
  }
  RunActivityHooks(changed);

  for (SceneObject* root : roots) {
    // A destroy hook may move live objects into the tree.
    while (RunDestroyHooks(*root)) {
    }
  }
  for (SceneObject* root : roots) {
    // A root may be gone by now, for example when it lay inside an earlier root. Burying it again
    // would give its memory two owners.
    if (!root->IsAlive()) continue;
    SceneObject* parent = root->parent;
    Detach(*root);
    Bury(*root);
    NotifyChildrenChanged(parent);
  }
}

void World::DestroyComponent(Component& component) {
  if (component.dying) return;
  RunDestroyHook(component);
  // The hook may have destroyed the whole object, in which case `Bury` has already taken this
  // component.
  if (!component.IsAlive()) return;
  std::erase(component.object->components, &component);
  component.EndLifetime();
  deadComponents.emplace_back(&component);
}

void World::RunDestroyHook(Component& component) {
  component.dying = true;
  component.StopAllRoutines();
  // With `dying` set this can only switch the component off, so `OnDisable` comes before
  // `OnDestroy`.
  Current().RefreshActivity(component);
  if (component.created) Guard(component, [&] { component.OnDestroy(); });
}

bool World::RunDestroyHooks(SceneObject& object) {
  bool ranAny = false;
  // Hooks may add or remove components and children, so both loops walk copies. Whatever is added
  // meanwhile is caught by the next round in `DestroyTrees`.
  for (Component* component : std::vector(object.components)) {
    if (component->dying) continue;
    RunDestroyHook(*component);
    ranAny = true;
  }
  for (SceneObject* child : std::vector(object.children)) {
    // A hook may have moved it to safety.
    if (child->parent == &object) ranAny |= RunDestroyHooks(*child);
  }
  return ranAny;
}

void World::Bury(SceneObject& object) {
  // Runs no hooks; it ends lifetimes and hands ownership to the dead lists, so each object may
  // pass through here once.
  for (Component* component : object.components) {
    component->dying = true;
    component->EndLifetime();
    deadComponents.emplace_back(component);
  }
  for (SceneObject* child : object.children) Bury(*child);
  if (object.id > 0) --objectCount;
  object.dying = true;
  object.EndLifetime();
  deadObjects.emplace_back(&object);
}

void World::FreeTheDead() {
  // The hook lists hold raw pointers, so stopped components must leave them before the memory
  // goes. Clearing the `listed` bit lets `Enlist` add a component again if it is re-enabled.
  if (std::exchange(hookListsHaveGaps, false)) {
    for (HookList& list : hookLists) {
      std::erase_if(list.components, [&](Component* component) {
        if (!component->running) component->listed &= ~list.hook;
        return !component->running;
      });
    }
  }
  // A destructor may destroy more; that waits for the next frame.
  const auto objects = std::exchange(deadObjects, {});
  // Locals are destroyed in reverse order, so components are freed before the objects they point
  // to.
  const auto components = std::exchange(deadComponents, {});
}

}  // namespace holdout
