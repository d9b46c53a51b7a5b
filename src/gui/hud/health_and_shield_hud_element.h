#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

class GUISliderBar;

/// A health bar with a shield bar that shows only while there is a shield.
class HealthAndShieldHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<HealthAndShieldHUDElement>& fields);

  void SetHealthProgress(float progress, float value);
  void SetShieldProgress(float progress, float value);

 private:
  Ref<GUISliderBar> healthBar;
  Ref<GUISliderBar> shieldBar;
};

}  // namespace holdout
