/*
 * Shows kills as pooled lines under one root. Each kill takes a line from the pool, and the line
 * counts its own time and goes back by itself. The feed keeps no list, so it finds the lines
 * through the root's children when it has to empty itself.
 */
#include "gui/hud/frag_info_hud_element.h"

#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace holdout {

void FragInfoItem::Describe(Fields<FragInfoItem>& fields) {
  fields.Add("killerText", &FragInfoItem::killerText).Required();
  fields.Add("victimText", &FragInfoItem::victimText).Required();
  fields.Add("itemLifeTime", &FragInfoItem::itemLifeTime);
}

void FragInfoItem::SetInfo(std::string_view killerName, std::string_view victimName,
                           Color killerColor, Color victimColor) {
  // With no killer's name the label is switched off altogether, and a reused line gets it back as
  // soon as there is a name.
  killerText->Object().SetActive(!killerName.empty());
  killerText->SetText(killerName);
  killerText->SetColor(killerColor);
  victimText->SetText(victimName);
  victimText->SetColor(victimColor);
}

void FragInfoItem::OnUpdate() {
  currentTime += CustomDeltaTime();
  // The count restarts in OnEnable, so a line taken from the pool again gets its full time.
  if (currentTime > itemLifeTime) ObjectPoolHelper::ReturnToPool(Object());
}

void FragInfoHUDElement::Describe(Fields<FragInfoHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("allyColor", &FragInfoHUDElement::allyColor);
  fields.Add("enemyColor", &FragInfoHUDElement::enemyColor);
  fields.Add("fragInfoRoot", &FragInfoHUDElement::fragInfoRoot).Required();
  fields.Add("fragInfoItemPrefab", &FragInfoHUDElement::fragInfoItemPrefab).Required();
}

void FragInfoHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  Object().SetAsFirstSibling();
  for (FragInfoItem* line : fragInfoRoot->GetComponentsInChildren<FragInfoItem>()) {
    // Lines left over from an earlier showing would otherwise stay until their time ran out.
    ObjectPoolHelper::ReturnToPool(line->Object());
  }
}

void FragInfoHUDElement::SetFragInfo(std::string_view killerNickname,
                                     std::string_view victimNickname, WeaponType /*weaponType*/,
                                     bool isKillerIsAlly, bool isVictimIsAlly) {
  FragInfoItem& line = ObjectPoolHelper::Pop(*fragInfoItemPrefab);
  line.Object().SetParent(fragInfoRoot);
  // The pose is relative to the parent, so it is reset only after the line has its new one.
  line.Object().ResetLocalPose();
  line.Object().SetAsFirstSibling();
  line.SetInfo(killerNickname, victimNickname, ColorOf(isKillerIsAlly), ColorOf(isVictimIsAlly));
}

}  // namespace holdout
