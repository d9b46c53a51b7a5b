/*
 * Passes health and shield values straight to two slider bars and stores neither.
 */
#include "gui/hud/health_and_shield_hud_element.h"

#include "engine/content/fields.h"
#include "gui/widgets/gui_slider_bar.h"

namespace holdout {

void HealthAndShieldHUDElement::Describe(Fields<HealthAndShieldHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("healthBar", &HealthAndShieldHUDElement::healthBar).Required();
  fields.Add("shieldBar", &HealthAndShieldHUDElement::shieldBar).Required();
}

void HealthAndShieldHUDElement::SetHealthProgress(float progress, float value) {
  healthBar->SetProgress(progress, value);
}

void HealthAndShieldHUDElement::SetShieldProgress(float progress, float value) {
  // A progress of 0 or less switches the whole bar off, and the next positive one brings it back;
  // the health bar stays as it is even at 0.
  shieldBar->Object().SetActive(progress > 0);
  shieldBar->SetProgress(progress, value);
}

}  // namespace holdout
