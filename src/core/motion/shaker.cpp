/*
 * Swings meshes to either side of their resting places by easing each one towards a shared target
 * offset in every update. `Shake` sets the first offset. Whenever the last mesh in the list comes
 * near its target the offset is reversed for all, and after enough reversals it becomes zero, so
 * that the meshes settle.
 */
#include "core/motion/shaker.h"

#include "core/utility/extentions.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

constexpr float kArrivedSqrDistance = 0.01f;

}  // namespace

void Shaker::Describe(Fields<Shaker>& fields) {
  fields.Add("objectsToShake", &Shaker::objectsToShake);
  fields.Add("maxShakeCount", &Shaker::maxShakeCount);
  fields.Add("shakeDeviation", &Shaker::shakeDeviation);
  fields.Add("shakeSpeed", &Shaker::shakeSpeed);
}

void Shaker::OnCreate() {
  for (MeshRenderer* mesh : objectsToShake) {
    // A missing mesh gets an entry too, so that both lists keep the same indices.
    defaultOffSets.push_back(mesh != nullptr ? mesh->Object().LocalPosition() : kZero);
  }
}

// A hit in mid-swing starts the count again from wherever the meshes are. Their resting places
// stay those taken at creation.
void Shaker::Shake(Vec3 hitDirection) {
  isShaking = true;
  currentShakeCount = 0;
  targetOffSet = hitDirection * shakeDeviation;
}

void Shaker::OnUpdate() {
  if (!isShaking) return;
  for (std::size_t i = 0; i < objectsToShake.size(); ++i) {
    if (objectsToShake[i]) ShakeMesh(objectsToShake[i]->Object(), i, CustomDeltaTime());
  }
}

void Shaker::ShakeMesh(SceneObject& mesh, std::size_t index, float deltaTime) {
  const Vec3 home = defaultOffSets[index];
  const Vec3 position = Lerp(mesh.LocalPosition(), home + targetOffSet, shakeSpeed * deltaTime);
  mesh.SetLocalPosition(position);

  // The last mesh sets the pace for all.
  if (index + 1 != objectsToShake.size()) return;
  if (!Extentions::AlmostEquals(position, home + targetOffSet, kArrivedSqrDistance)) return;
  // The count is tested before it goes up, so a limit of 5 allows six reversals, at counts 0 to 5.
  if (currentShakeCount <= maxShakeCount) {
    ++currentShakeCount;
    targetOffSet = -targetOffSet;
  } else {
    targetOffSet = kZero;
    isShaking = !Extentions::AlmostEquals(position, home, kArrivedSqrDistance);
  }
}

}  // namespace holdout
