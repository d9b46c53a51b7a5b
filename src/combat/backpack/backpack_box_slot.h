#pragma once

#include "characters/disguise/box_type.h"
#include "combat/backpack/backpack_slot.h"

namespace holdout {

class BoxEquipper;

/// Holds a disguise, which a tap puts on and uses up.
class BackpackBoxSlot final : public BackpackSlot {
 public:
  BackpackBoxSlot(const BackpackSlot& other, BackpackBase& owner, BoxEquipper& equipper);

  BoxType GetBoxType() const { return boxType; }
  void SetBoxType(BoxType value);

  bool IsEmpty() const override { return boxType == BoxType::None; }
  void OnSlotPressed(BackpackSlotHUD& view, bool shownSelected) override;
  void OnSlotLongPressed(BackpackSlotHUD& view) override;

 private:
  Ref<BoxEquipper> boxEquipper;
  BoxType boxType = BoxType::None;
};

}  // namespace holdout
