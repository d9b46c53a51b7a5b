#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "match/tools/i_dynamic_nestable_node.h"

namespace holdout {

/// Finishes the colliders of a house.
class HouseCollidersUpdater final : public BaseBehaviour, public IDynamicNestableNode {
 public:
  static void Describe(Fields<HouseCollidersUpdater>& fields);

  /// Gives every ricochet surface that lacks one the link through which bullets find it.
  void UpdateColliderLinks();
  /// Lengthens the listed colliders by `offset` towards the north.
  void UpdateNestableNode() override;

 private:
  std::vector<Ref<SceneObject>> modifiedColliders;
  float offset = 3;
};

}  // namespace holdout
