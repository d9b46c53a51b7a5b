/*
 * Shows a chest as text picked from two flags, with each setter redrawing it at once, and binds
 * the labels of a VIP tier to their content fields.
 */
#include "progression/vip/vip_widgets.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace holdout {

void VipChest::Describe(Fields<VipChest>& fields) {
  fields.Add("label", &VipChest::label).Required();
  fields.Add("button", &VipChest::button).Required();
  fields.Add("opened", &VipChest::opened);
  fields.Add("locked", &VipChest::locked);
}

void VipChest::SetOpened(bool value) {
  opened = value;
  UpdateLabel();
}

void VipChest::SetLocked(bool value) {
  locked = value;
  UpdateLabel();
}

// This is the button's own event, by reference; a click changes neither flag by itself.
Event<>& VipChest::OnClick() { return button->OnClick; }

void VipChest::UpdateLabel() {
  // Opened hides locked: with both set, the text is that of an opened chest.
  const char* shut = locked ? "Locked\nChest" : "Closed\nChest";
  label->SetText(opened ? "Opened\nChest" : shut);
}

void VipTierTab::Describe(Fields<VipTierTab>& fields) {
  fields.Add("vipFeatureGold", &VipTierTab::vipFeatureGold);
  fields.Add("vipFeatureGems", &VipTierTab::vipFeatureGems);
  fields.Add("vipFeatureChests", &VipTierTab::vipFeatureChests);
  fields.Add("level", &VipTierTab::level);
}

}  // namespace holdout
