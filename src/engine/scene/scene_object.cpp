/*
 * Maintains the object tree and its poses, and offers the calls that create, copy and destroy
 * objects. The local pose is what is stored; the world pose is a cache, marked stale down the tree
 * by a change and recomputed on the next read. World-space setters convert into the parent's space
 * and go through the local setters, which reject values that are not finite. New, copied and
 * re-parented objects are put in place first, and only then does `BringToLife` refresh their
 * activity.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

/// Divides axis by axis; where that is impossible, takes the fallback.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // For example, (4, 6, 5) by (2, 3, 0) with fallback (1, 1, 1) gives (2, 2, 1).
    value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
  }
  return value;
}

bool AcceptsPose(const SceneObject& object, bool finite, std::string_view what) {
  if (!finite) Log::Error("{}: ignored a {} that is not a number", object.Path(), what);
  return finite;
}

SceneObject& BringToLife(SceneObject& object) {
  World::NotifyChildrenChanged(object.Parent());
  World::Current().RefreshActivity(object);
  return object;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return BringToLife(World::Current().NewObject(std::move(name), parent));
}

void SceneObject::SetLayer(int value) {
  if (layer == value) return;
  // Stored before the hooks run, so that they read the new layer.
  layer = value;
  SendTo(*this, [](Component& component) { component.OnLayerChanged(); });
}

std::string SceneObject::Path() const {
  return Parent() != nullptr ? Parent()->Path() + "/" + name : name;
}

// A container counts as a template while its own switch is off, whatever its id.
bool SceneObject::IsTemplate() const { return id < 0 || (isContainer && !activeSelf); }

bool SceneObject::IsStatic() const {
  return staticSelf || (parent != nullptr && parent->IsStatic());
}

void SceneObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  // A dying object only records the switch; its activity is not refreshed and its parent is not
  // told.
  if (dying) return;
  World::Current().RefreshActivity(*this);
  World::NotifyChildrenChanged(parent);
}

SceneObject& SceneObject::Root() { return Parent() != nullptr ? Parent()->Root() : *this; }

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!IsAlive() || newParent == Parent()) return;
  if (newParent != nullptr && !newParent->IsAlive()) ThrowNullReference();
  if (newParent != nullptr &&
      (newParent->IsInside(*this) || newParent->IsTemplate() != IsTemplate())) {
    throw std::logic_error(fmt::format("{} cannot go under {}", Path(), newParent->Path()));
  }

  // Must be read before `Reparent`, while the old parent still counts. Reading also clears the
  // stale flag, without which `InvalidatePose` below would return early and send no
  // `OnPoseChanged`.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  SceneObject* oldParent = parent;
  World::Current().Reparent(*this, newParent);
  InvalidatePose();
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. On an axis where the parent
    // is flat, the local scale stays as it was.
    SetLocalScale(Divided(scale, parent->WorldScale(), localScale));
  }

  for (Component* component : GetComponentsInChildren<Component>(true)) {
    // The list was collected beforehand, and an earlier hook may have destroyed some of its
    // components.
    if (!component->IsAlive() || !component->IsCreated()) continue;
    Guard(*component, [&] { component->OnParentChanged(); });
  }
  // Only the old parent is told here; `BringToLife` tells the new one.
  World::NotifyChildrenChanged(oldParent);
  BringToLife(*this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child of a matching name decides: if it lacks the rest of the path, a later
    // sibling of the same name is not tried.
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  std::vector<SceneObject*> queue = children;
  // Children join the back of the queue, so nearer levels are searched first. The loop goes by
  // index because the insertion may move the vector's storage.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    SceneObject* next = queue[i];
    if (next->name == descendantName) return next;
    queue.insert(queue.end(), next->children.begin(), next->children.end());
  }
  return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (parent == nullptr) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (parent == nullptr) return;
  // Lets callers pass any number: with 4 children, the INT32_MAX of `SetAsLastSibling` becomes 3.
  index = Clamp(index, 0, parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::erase(parent->children, this);
  // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then gives
  // B, C, A.
  parent->children.insert(parent->children.begin() + index, this);
  World::NotifyChildrenChanged(parent);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

void SceneObject::SetLocalPosition(Vec3 value) {
  if (value == localPosition || !AcceptsPose(*this, IsFinite(value), "position")) return;
  localPosition = value;
  InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
  if (value == localRotation) return;
  // A single infinite or NaN part makes the squared length non-finite, so one test covers all
  // four.
  const float sqrLength = glm::dot(value, value);
  if (!AcceptsPose(*this, std::isfinite(sqrLength), "rotation")) return;
  // Products of rotations drift away from unit length.
  localRotation = std::abs(sqrLength - 1) < 1e-5f ? value : glm::normalize(value);
  InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (value == localScale || !AcceptsPose(*this, IsFinite(value), "scale")) return;
  localScale = value;
  InvalidatePose();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
  SetLocalPosition(position);
  SetLocalRotation(rotation);
}

void SceneObject::ResetLocalPose() {
  SetLocalPose(kZero, kNoRotation);
  SetLocalScale(kOne);
}

Quat SceneObject::Rotation() const {
  if (poseIsStale) RefreshPose();
  return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
  return Parent() != nullptr ? Parent()->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
  SetLocalPosition(Parent() != nullptr ? Parent()->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
  // World rotation is the parent's times the local one, so the parent's is undone on the left.
  // About one shared axis, 120 degrees under a parent at 90 gives 30.
  SetLocalRotation(Parent() != nullptr ? Inverse(Parent()->Rotation()) * value : value);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
  if (!Approximately(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float angle) {
  const Quat turn = AngleAxis(angle, axis);
  // The offset from the point and the object's own rotation get the same turn, so it keeps the
  // same side towards the point.
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = Parent() != nullptr ? Parent()->InverseTransformPoint(world) : world;
  // Undoes offset, rotation and scale in that order, after the levels above. With no rotation, an
  // offset of 10 and scale 2, 14 becomes (14 - 10) / 2 = 2.
  return Divided(Inverse(localRotation) * (inParent - localPosition), localScale, kZero);
}

void SceneObject::RefreshPose() const {
  localToWorld = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (const SceneObject* above = Parent()) {
    // This call refreshes the parent if needed, so its `worldRotation` can be read directly
    // afterwards. It also keeps fresh objects from lying below stale ones, which the early return
    // in `InvalidatePose` relies on.
    localToWorld = above->LocalToWorld() * localToWorld;
    worldRotation = above->worldRotation * localRotation;
  }
  poseIsStale = false;
}

void SceneObject::InvalidatePose() {
  // Everything below a stale object is stale already.
  if (poseIsStale) return;
  poseIsStale = true;
  for (SceneObject* child : children) child->InvalidatePose();
  for (Component* component : components) {
    if (component->running && (component->hooks & kPoseHook) != 0) component->OnPoseChanged();
  }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = World::Current().NewComponent(*this, type);
  World::Current().RefreshActivity(component);
  return component;
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
  return BringToLife(World::Current().CopyTree(source, parent));
}

SceneObject& Instantiate(const SceneObject& source, Vec3 position, Quat rotation,
                         SceneObject* parent) {
  SceneObject& copy = World::Current().CopyTree(source, parent);
  // Set before activation, so that creation hooks already see the final pose.
  copy.SetPose(position, rotation);
  return BringToLife(copy);
}

Component& CounterpartOn(SceneObject& copy, const Component& source) {
  // Counted among its own class, since creation hooks may have added or removed others.
  int earlierOfItsClass = 0;
  for (const Component* component : source.Object().Components()) {
    if (component == &source) break;
    if (&component->GetType() == &source.GetType()) ++earlierOfItsClass;
  }
  for (Component* component : copy.Components()) {
    // The count drops only on components of the same class: for the second of its class it starts
    // at 1, passes the first match and stops at the next.
    if (&component->GetType() == &source.GetType() && earlierOfItsClass-- == 0) return *component;
  }
  // Reached when the copy has too few components of that class, for instance after a hook removed
  // one.
  ThrowNullReference();
}

void Destroy(SceneObject* object, float delay) {
  if (object != nullptr) World::Current().DestroyLater(object, nullptr, delay);
}

void Destroy(Component* component, float delay) {
  if (component != nullptr) World::Current().DestroyLater(nullptr, component, delay);
}

void DestroyNow(SceneObject* object) {
  // A repeated call ends here, since the first one ended the object's lifetime.
  if (object == nullptr || !object->IsAlive()) return;
  if (object->IsTemplate())
    return Log::Error("The template {} cannot be destroyed", object->Path());
  World::Current().DestroyTrees({&object, 1});
}

void DestroyNow(Component* component) {
  if (component != nullptr) World::Current().DestroyComponent(*component);
}

}  // namespace holdout
