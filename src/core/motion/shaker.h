#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class MeshRenderer;

/// Swings an object's meshes to and fro along the direction of a hit.
class Shaker final : public BaseBehaviour {
 public:
  static void Describe(Fields<Shaker>& fields);

  void Shake(Vec3 hitDirection);
  bool IsShaking() const { return isShaking; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShakeMesh(SceneObject& mesh, std::size_t index, float deltaTime);

  std::vector<Ref<MeshRenderer>> objectsToShake;
  int maxShakeCount = 5;
  float shakeDeviation = 0;
  float shakeSpeed = 0;  ///< The share of the remaining way covered in a second.

  Vec3 targetOffSet = kZero;
  int currentShakeCount = 0;
  bool isShaking = false;
  std::vector<Vec3> defaultOffSets;
};

}  // namespace holdout
