/*
 * Builds the views of the backpack's slots and tears them down again. General and ammo slots go
 * through the same AddViews, with their own prefab and anchor, and their views end up in one list,
 * so ClearSlots removes both kinds. While enabled, the element also draws a debug button that
 * switches the ammo row on and off.
 */
#include "gui/hud/backpack_hud_element.h"

#include <algorithm>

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
    // The link runs both ways: the view holds the slot to report presses, and the slot holds the
    // view to update it.
    slot->SetBackpackSlotHUD(&view);
    views.emplace_back(view);
  }
}

void BackpackHUDElement::ClearSlots() {
  // The list is emptied before the first view is destroyed, and a view that is already gone is
  // skipped.
  for (BackpackSlotHUD* view : std::exchange(views, {})) {
    if (view != nullptr) Destroy(view->Object());
  }
}

void BackpackHUDElement::ApplyNoPlaceInSlotsResponce() { bounce->Bounce(); }

void BackpackHUDElement::DrawDebugButton() {
  // In the units of the interface's design, the button stands below the counters and left of the
  // minimap, which scale with the screen as it does.
  constexpr Vec2 kDesignSize{1920, 1080};
  constexpr float kFontSize = 48;
  constexpr Vec2 kTopRightMargin{330, 110};
  const Vec2 fit = Screen::Size() / kDesignSize;
  // The smaller ratio keeps the button in proportion on other screen shapes. At 1280x720 both
  // ratios are 2/3, so the font is 32 and the right margin 220; at 2400x1080 the ratios are 1.25
  // and 1, so the scale is 1.
  const float scale = std::min(fit.x, fit.y);
  const DebugStyle style{.fontSize = kFontSize * scale};
  // The anchor's own flag is read, not its parents', because that is the one SetActive flips
  // below.
  const bool showsAmmo = ammoSlotsAnchor->IsActiveSelf();
  const std::string_view label = showsAmmo ? "Turn off Ammo" : "Turn on Ammo";
  const Vec2 size = DebugGui::ButtonSize(label, style);
  const Vec2 margin = kTopRightMargin * scale;
  const Rect rect{Screen::Size().x - size.x - margin.x, margin.y, size.x, size.y};
  if (DebugGui::Button(rect, label, style)) {
    ammoSlotsAnchor->SetActive(!showsAmmo);
  }
}

}  // namespace holdout
