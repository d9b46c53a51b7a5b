#include "gui/hud/backpack_hud_element.h"

#include "combat/backpack/backpack_slot.h"
#include "core/debug/custom_gui.h"
#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "engine/system/screen.h"
#include "engine/ui/debug/debug_gui.h"
#include "gui/hud/backpack_slot_hud.h"

namespace holdout {

void BackpackHUDElement::Describe(Fields<BackpackHUDElement>& fields) {
  using Self = BackpackHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("generalSlotsAnchor", &Self::generalSlotsAnchor).Required();
  fields.Add("ammoSlotsAnchor", &Self::ammoSlotsAnchor).Required();
  fields.Add("generalSlotPrefab", &Self::generalSlotPrefab).Required();
  fields.Add("ammoSlotPrefab", &Self::ammoSlotPrefab).Required();
  fields.Add("bounce", &Self::bounce).Required();
}

void BackpackHUDElement::OnEnable() {
  CustomGUI::OnDebugGUI().Subscribe(this, &BackpackHUDElement::DrawDebugButton);
}

void BackpackHUDElement::OnDisable() {
  CustomGUI::OnDebugGUI().Unsubscribe(this, &BackpackHUDElement::DrawDebugButton);
}

void BackpackHUDElement::InitializeGeneralSlots(const Slots& slots) {
  AddViews(slots, *generalSlotPrefab, *generalSlotsAnchor);
}

void BackpackHUDElement::InitializeAmmoSlots(const Slots& slots) {
  AddViews(slots, *ammoSlotPrefab, *ammoSlotsAnchor);
}

void BackpackHUDElement::AddViews(const Slots& slots, const BackpackSlotHUD& source,
                                  SceneObject& anchor) {
  for (const std::shared_ptr<BackpackSlot>& slot : slots) {
    BackpackSlotHUD& view = Instantiate(source, &anchor);
    view.Initialize(slot);
    slot->SetBackpackSlotHUD(&view);
    views.emplace_back(view);
  }
}

void BackpackHUDElement::ClearSlots() {
  for (BackpackSlotHUD* view : std::exchange(views, {})) {
    if (view != nullptr) Destroy(view->Object());
  }
}

void BackpackHUDElement::ApplyNoPlaceInSlotsResponce() { bounce->Bounce(); }

void BackpackHUDElement::DrawDebugButton() {
  constexpr Vec2 kSize{380, 64};
  constexpr float kRightMargin = 200;
  const bool showsAmmo = ammoSlotsAnchor->IsActiveSelf();
  const Rect rect{Screen::Size().x - kSize.x - kRightMargin, 0, kSize.x, kSize.y};
  if (DebugGui::Button(rect, showsAmmo ? "Turn off Ammo" : "Turn on Ammo", {.fontSize = 48})) {
    ammoSlotsAnchor->SetActive(!showsAmmo);
  }
}

}  // namespace holdout
