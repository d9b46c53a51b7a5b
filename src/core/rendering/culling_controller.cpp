/*
 * Lends indices into a culling group of fixed size from a stack of free ones, and passes the
 * group's state changes on to its own subscribers.
 */
#include "core/rendering/culling_controller.h"

namespace holdout {
namespace {

// A free sphere keeps its slot in the group, so it waits far below the scene with no radius.
constexpr BoundingSphere kParked{{0, -10000, 0}, 0};

}  // namespace

CullingController::CullingController(Camera* targetCamera) : group(targetCamera, GROUP_LIMIT) {
  // Counts down so that 0 ends up at the back: the first Pop gives 0, the next 1.
  for (int index = GROUP_LIMIT - 1; index >= 0; --index) Push(index);
  // The handler holds `this`, so the controller has to stay at one address.
  group.OnStateChanged.Subscribe(
      [this](const CullingEvent& event) { OnStateChanged(*this, event); });
}

std::optional<int> CullingController::Pop(Vec3 position, float radius) {
  if (boundingSphereIndices.empty()) return std::nullopt;
  const int index = boundingSphereIndices.back();
  boundingSphereIndices.pop_back();
  group.Sphere(index) = {position, radius};
  return index;
}

// Give an index back once only: pushed twice, it would be lent to two owners.
void CullingController::Push(int sphereIdx) {
  group.Sphere(sphereIdx) = kParked;
  boundingSphereIndices.push_back(sphereIdx);
}

void CullingController::SetSpherePosition(int sphereIdx, Vec3 position) {
  group.Sphere(sphereIdx).position = position;
}

}  // namespace holdout
