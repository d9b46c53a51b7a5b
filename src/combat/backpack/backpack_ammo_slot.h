#pragma once

#include <memory>

#include "combat/backpack/backpack_slot.h"

namespace holdout {

/// Shows one counter of spare rounds, for a backpack that gives ammunition slots of its own.
class BackpackAmmoSlot final : public BackpackSlot {
 public:
  using BackpackSlot::BackpackSlot;

  Ammo* GetAmmo() const { return ammo.get(); }
  void SetAmmo(std::shared_ptr<Ammo> value);

  bool IsEmpty() const override { return !ammo || ammo->Amount() <= 0; }

 private:
  void RefreshTextLabel();

  std::shared_ptr<Ammo> ammo;
};

}  // namespace holdout
