#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace holdout {

class RigidBody;
struct Convex;
struct ColliderEntry;

/// A shape that casts can hit: solid, or a trigger that only reports what enters it.
/// Sizes are local: the shape follows its object's pose and scale.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);

  /// The world-aligned box around the shape.
  Bounds GetBounds() const;
  /// The point of the shape nearest to `point`, which is `point` itself when that is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// The rigid body on this object or the nearest one above it, if any.
  RigidBody* AttachedBody() const;

  /// The shape as it stands in the world now.
  virtual Convex WorldShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

  void Reshape();
  /// A box of that size about the centre, posed, scaled and mirrored like the object.
  Convex WorldBox(Vec3 size) const;

 private:
  bool isTrigger = false;
  Vec3 center{0};

  ColliderEntry* entry = nullptr;  ///< Our place in the physics world, while enabled.
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value);

  Convex WorldShape() const override;

 private:
  Vec3 size{1};
};

/// Stays a sphere under an uneven scale, of which it takes the largest.
class SphereCollider final : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float value);

  Convex WorldShape() const override;

 private:
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(Fields<CapsuleCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float value);
  /// From tip to tip. A capsule no higher than it is wide is a sphere.
  float Height() const { return height; }
  void SetHeight(float value);

  Convex WorldShape() const override;

 private:
  float radius = 0.5f;
  float height = 2;
  Axis axis = Axis::Y;
};

}  // namespace holdout
