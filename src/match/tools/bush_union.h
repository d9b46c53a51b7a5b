#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BoxCollider;

/// Links bushes planted on a grid, and stretches their colliders towards each other.
class BushUnion final : public BaseBehaviour {
 public:
  static void Describe(Fields<BushUnion>& fields);

  /// The unions joined with this one, itself included.
  const std::vector<Ref<BushUnion>>& Bushes() const { return bushes; }
  void SetBushes(std::vector<Ref<BushUnion>> value) { bushes = std::move(value); }

  const std::vector<Ref<BushUnion>>& CombineWithOtherBushes();

 private:
  void Join(BushUnion* other);
  void StretchTowards(Vec3 offset);

  float linkDistance = 2.5f;
  Ref<BoxCollider> boxCollider;
  float initialSize = 1;
  float maxSize = 1.6f;
  float noizeDelta = 0.2f;  ///< How far out of line a neighbour may stand.

  std::vector<Ref<BushUnion>> bushes;
};

}  // namespace holdout
