#pragma once

#include "core/behaviour/base_behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

class BaseBounce;

/// Makes a chest wobble under the finger.
class ChestBounce final : public BaseBehaviour, public IPointerDownHandler {
 public:
  static void Describe(Fields<ChestBounce>& fields);

  void OnPointerDown(const PointerData& pointer) override;

 private:
  Ref<BaseBounce> chestBounceAnimation;
};

}  // namespace holdout
