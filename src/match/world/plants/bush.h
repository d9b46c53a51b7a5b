#pragma once

#include "core/entities/entity.h"

namespace holdout {

class BushSet;

/// A hiding place: the trigger of one bush of a patch.
class Bush final : public Entity {
 public:
  static void Describe(Fields<Bush>& fields);

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;

  Ref<BushSet> bushSet;
};

}  // namespace holdout
