#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace holdout {

class Camera;

struct BoundingSphere {
  Vec3 position{0};
  float radius = 0;
};

struct CullingEvent {
  int index = 0;
  bool wasVisible = false;
  bool isVisible = false;
};

/// Tracks which of a list of spheres a camera sees, for as long as it exists. Spheres start unseen
/// and are tested in each frame's visibility step.
class CullingGroup {
 public:
  CullingGroup(Camera* camera, int sphereCount);
  ~CullingGroup();
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;

  Event<const CullingEvent&> OnStateChanged;

  BoundingSphere& Sphere(int index) { return spheres.at(index); }
  bool IsVisible(int index) const { return visible.at(index); }

  /// For the visibility step.
  static void UpdateAll();

 private:
  std::vector<CullingEvent> Update();

  Ref<Camera> camera;
  std::vector<BoundingSphere> spheres;
  std::vector<uint8_t> visible;
  /// Nulled on destruction, so that the step can tell and no order of shutdown matters.
  std::shared_ptr<CullingGroup*> self;
};

}  // namespace holdout
