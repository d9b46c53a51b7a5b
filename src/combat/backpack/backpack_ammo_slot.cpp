/*
 * Binds a slot's label to one ammunition counter, moving the subscription whenever the counter is
 * replaced.
 */
#include "combat/backpack/backpack_ammo_slot.h"

namespace holdout {

void BackpackAmmoSlot::SetAmmo(std::shared_ptr<Ammo> value) {
  // Must come before the assignment, while `ammo` still points to the old counter.
  if (ammo) ammo->OnAmmoChanged.UnsubscribeAll(this);
  ammo = std::move(value);
  if (ammo) {
    ammo->OnAmmoChanged.Subscribe(this, &BackpackAmmoSlot::RefreshTextLabel);
  } else {
    SetIconImage(nullptr);
  }
  ShowEmptiness();
  RefreshTextLabel();
}

void BackpackAmmoSlot::RefreshTextLabel() {
  SetText(IsEmpty() ? "" : std::to_string(ammo->Amount()));
}

}  // namespace holdout
