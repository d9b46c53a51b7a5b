#pragma once

#include <vector>

#include "core/entities/entity.h"

namespace holdout {

class BushSet;

/// A hiding place: the trigger of one bush of a patch.
class Bush final : public Entity {
 public:
  static void Describe(Fields<Bush>& fields);

  /// Bushes linked to this one for the bots' eyes; null, as a bush links only through its set.
  const std::vector<Ref<Bush>>* BushLink() const { return nullptr; }
  /// A bush keeps still; the plants in it wave by themselves.
  void CustomUpdate(float /*deltaTime*/) {}

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;

  Ref<BushSet> bushSet;
};

}  // namespace holdout
