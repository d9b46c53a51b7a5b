/*
 * Shows or hides one scene object as the flight's sleep state changes. OnCreate subscribes to the
 * FlyComponent on the same object and uses it without a null test, so the two belong together.
 */
#include "combat/traps/unfold_on_landing.h"

#include "combat/projectiles/fly_component.h"
#include "engine/content/fields.h"

namespace holdout {

void UnfoldOnLanding::Describe(Fields<UnfoldOnLanding>& fields) {
  fields.Add("unfolded", &UnfoldOnLanding::unfolded).Required();
}

void UnfoldOnLanding::OnCreate() {
  GetComponent<FlyComponent>()->OnSleepStateChanged.Subscribe(this, &UnfoldOnLanding::Unfold);
}

void UnfoldOnLanding::OnDisable() { unfolded->SetActive(false); }

void UnfoldOnLanding::Unfold(FlyComponent&, bool hasLanded) { unfolded->SetActive(hasLanded); }

}  // namespace holdout
