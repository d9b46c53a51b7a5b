#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Shows or hides another object with each click of the button that names it.
class HideButton final : public BaseBehaviour {
 public:
  static void Describe(Fields<HideButton>& fields);

  void OnPointerClick() { transformToHide->SetActive(!transformToHide->IsActive()); }

 private:
  Ref<SceneObject> transformToHide;
};

}  // namespace holdout
