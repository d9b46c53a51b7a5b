#pragma once

#include <memory>
#include <vector>

#include "gui/framework/base_hud_element.h"

namespace holdout {

class BackpackSlot;
class BackpackSlotHUD;
class PositionBounce;

/// The row of the player's backpack slots.
class BackpackHUDElement final : public BaseHUDElement {
 public:
  using Slots = std::vector<std::shared_ptr<BackpackSlot>>;

  static void Describe(Fields<BackpackHUDElement>& fields);

  /// Both make a view for each slot, and link the two to each other.
  void InitializeGeneralSlots(const Slots& slots);
  void InitializeAmmoSlots(const Slots& slots);
  void ClearSlots();
  /// Shakes the row: there is no room for what the player stands on.
  void ApplyNoPlaceInSlotsResponce();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddViews(const Slots& slots, const BackpackSlotHUD& source, SceneObject& anchor);
  void DrawDebugButton();

  Ref<SceneObject> generalSlotsAnchor;
  Ref<SceneObject> ammoSlotsAnchor;
  Ref<BackpackSlotHUD> generalSlotPrefab;
  Ref<BackpackSlotHUD> ammoSlotPrefab;
  Ref<PositionBounce> bounce;

  std::vector<Ref<BackpackSlotHUD>> views;
};

}  // namespace holdout
