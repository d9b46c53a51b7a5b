/*
 * Ties collider components to their entries in the physics world and computes their world shapes.
 * `entry` is set only while a collider is enabled; without it, setters merely store their value.
 * With it, changes of shape, layer or parent go through `Reshape`, which marks the entry stale and
 * notifies the bodies. World shapes are derived from the object's transform at each call.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/physics_world.h"

namespace holdout {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("isTrigger", &Collider::isTrigger);
  fields.Add("center", &Collider::center);
}

void Collider::SetIsTrigger(bool value) {
  isTrigger = value;
  Reshape();
}

void Collider::SetCenter(Vec3 value) {
  center = value;
  Reshape();
}

Bounds Collider::GetBounds() const {
  const Extent extent = WorldShape().GetExtent();
  return Bounds::FromCorners(extent.min, extent.max);
}

Vec3 Collider::ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

RigidBody* Collider::AttachedBody() const { return GetComponentInParent<RigidBody>(); }

void Collider::OnEnable() {
  entry = &PhysicsWorld::Current().Colliders().Add(*this);
  // Fills in the body and the character flags of the new entry, so `entry` must be set before.
  OnParentChanged();
}

void Collider::OnDisable() {
  if (entry == nullptr) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  // The bodies need the entry while it still exists, so this precedes the removal.
  world.Bodies().NoteChange(*entry);
  world.Colliders().Remove(*std::exchange(entry, nullptr));
}

void Collider::OnPoseChanged() {
  if (entry != nullptr) PhysicsWorld::Current().Colliders().MarkStale(*entry);
}

void Collider::OnParentChanged() {
  if (entry == nullptr) return;
  // Reported here with its old body, and again by `Reshape` with the new one.
  PhysicsWorld::Current().Bodies().NoteChange(*entry);
  const Collider* character = GetComponentInParent<CharacterController>();
  entry->body = AttachedBody();
  // A controller's own capsule finds itself and is the character; a box below it finds the
  // controller and is carried. With no controller above, both flags are false.
  entry->isCharacter = character == this;
  entry->isCarried = character != nullptr && character != this;
  Reshape();
}

void Collider::OnLayerChanged() { Reshape(); }

void Collider::Reshape() {
  if (entry == nullptr) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Colliders().MarkStale(*entry);
  world.Bodies().NoteChange(*entry);
}

Convex Collider::WorldBox(Vec3 size) const {
  return Convex::Box(Object().LocalToWorld(), center, size);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  Collider::Describe(fields);
  fields.Add("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
  size = value;
  Reshape();
}

Convex BoxCollider::WorldShape() const { return WorldBox(size); }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  Collider::Describe(fields);
  fields.Add("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
  radius = value;
  Reshape();
}

Convex SphereCollider::WorldShape() const {
  const Convex box = WorldBox(Vec3(2 * radius));
  const Vec3 radii = box.halfExtents;
  // Radius 0.5 under a scale of (1, 2, 3) gives half extents of 0.5, 1 and 1.5, so the sphere gets
  // 1.5.
  return Convex::Sphere(box.center, std::max({radii.x, radii.y, radii.z}));
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  Collider::Describe(fields);
  fields.Add("radius", &CapsuleCollider::radius);
  fields.Add("height", &CapsuleCollider::height);
  fields.Add("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  Reshape();
}

void CapsuleCollider::SetHeight(float value) {
  height = value;
  Reshape();
}

Convex CapsuleCollider::WorldShape() const {
  const int along = static_cast<int>(axis);
  Vec3 size(2 * radius);
  size[along] = height;

  Convex shape = WorldBox(size);
  // The box shrinks to a core line with a radius around it. Height 2 and radius 0.5 give halves of
  // 0.5, 1 and 0.5: radius 0.5, and a core reaching 0.5 either way. At height 0.8 the core would
  // be negative, so it is held at 0 and a sphere remains. Under an uneven scale the wider side
  // sets the radius.
  const Vec3 half = std::exchange(shape.halfExtents, kZero);
  shape.radius = std::max(half[(along + 1) % 3], half[(along + 2) % 3]);
  shape.halfExtents[along] = std::max(half[along] - shape.radius, 0.f);
  return shape;
}

}  // namespace holdout
