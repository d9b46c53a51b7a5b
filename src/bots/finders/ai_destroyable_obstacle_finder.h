#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace holdout {

class AiHandler;
class DestroyableObstacle;

/// Looks ahead for a fence, and decides whether the bot shoots it down or walks round it.
class AiDestroyableObstacleFinder final : public Component {
 public:
  static void Describe(Fields<AiDestroyableObstacleFinder>& fields);

  void Find();
  DestroyableObstacle* Target() const { return target; }
  Vec3 HitPosition() const { return hitPosition; }
  void ResetTarget() { target = nullptr; }
  /// Gives the target up for a while.
  void IgnoreTarget();
  void Reset();
  /// A fresh roll.
  bool ShouldToDestroy() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool CanBreak(const DestroyableObstacle& obstacle) const;

  float fenceFindDistance = 6;
  float cleanListTime = 10;  ///< Seconds until the ignored get another chance.
  float chanceToStartDestroying = 0.4f;
  int minimumAmmoToDestroy = 5;
  LayerMask layerMask;

  Ref<AiHandler> aiHandler;
  Ref<DestroyableObstacle> target;
  Vec3 hitPosition = kZero;
  std::vector<Ref<DestroyableObstacle>> ignoreList;
  float nextResetTime = 0;
};

}  // namespace holdout
