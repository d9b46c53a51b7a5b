/*
 * Changes single coordinates of an object's position, names its place in the hierarchy, and stores
 * and restores its local pose. The coordinate setters share two private helpers, which read the
 * whole position, replace one axis and write it back. A `TransformSnapshot` is a plain value with
 * no link to the object it was taken from.
 */
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace holdout {

/// Changes one coordinate of an object's position.
class TransformExtension {
 public:
  static void SetLocalPositionX(SceneObject& object, float x) { SetLocal(object, 0, x); }
  static void SetLocalPositionY(SceneObject& object, float y) { SetLocal(object, 1, y); }
  static void SetLocalPositionZ(SceneObject& object, float z) { SetLocal(object, 2, z); }
  static void SetGlobalPositionX(SceneObject& object, float x) { SetGlobal(object, 0, x); }
  static void SetGlobalPositionY(SceneObject& object, float y) { SetGlobal(object, 1, y); }
  static void SetGlobalPositionZ(SceneObject& object, float z) { SetGlobal(object, 2, z); }

  /// "/Root/Child/Leaf"; empty for null.
  static std::string FullTransformName(const SceneObject* object) {
    return object != nullptr ? "/" + object->Path() : "";
  }

 private:
  static void SetLocal(SceneObject& object, int axis, float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  }
  // Works on the world position, so under a turned parent a change of one axis can alter several
  // local coordinates.
  static void SetGlobal(SceneObject& object, int axis, float value) {
    Vec3 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
  }
};

/// A local pose kept for later, such as a bone's before the body was thrown.
struct TransformSnapshot {
  static TransformSnapshot Of(const SceneObject& object) {
    // Filled by position, so the order here must match the order of the fields.
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
  }

  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;

  // The values are relative to the parent: a target under another parent gets the same local pose
  // but may stand elsewhere in the world.
  void ApplyToTransform(SceneObject& target) const {
    target.SetLocalPose(localPosition, localRotation);
    target.SetLocalScale(localScale);
  }
};

}  // namespace holdout
