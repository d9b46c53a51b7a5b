#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class FlyComponent;

/// Keeps part of a thrown gadget, such as its area, packed away until it has landed.
class UnfoldOnLanding final : public BaseBehaviour {
 public:
  static void Describe(Fields<UnfoldOnLanding>& fields);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Unfold(FlyComponent& flight, bool hasLanded);

  Ref<SceneObject> unfolded;
};

}  // namespace holdout
