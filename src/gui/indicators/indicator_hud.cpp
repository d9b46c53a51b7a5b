/*
 * Draws the markers as pooled items under an anchor that follows the character on the screen. The
 * handler adds, places and removes them by record, and a map from the record's address leads to
 * the item. The anchor lives from creation to the character's death, and without it new records
 * get no item.
 */
#include "gui/indicators/indicator_hud.h"

#include "characters/character.h"
#include "core/pools/object_pool_helper.h"
#include "core/pools/pool_manager.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/indicators/character_indicator_handler.h"
#include "gui/indicators/indicator_item.h"
#include "match/game_manager.h"

namespace holdout {

void IndicatorHUD::Describe(Fields<IndicatorHUD>& fields) {
  fields.Add("indicatorItemPrefab", &IndicatorHUD::indicatorItemPrefab).Required();
  fields.Add("hudShift", &IndicatorHUD::hudShift);
  fields.Add("attackIndicator", &IndicatorHUD::attackIndicator);
  fields.Add("walkIndicator", &IndicatorHUD::walkIndicator);
  fields.Add("chestIndicator", &IndicatorHUD::chestIndicator);
  fields.Add("attackSector", &IndicatorHUD::attackSector);
  fields.Add("walkSector", &IndicatorHUD::walkSector);
  fields.Add("chestSector", &IndicatorHUD::chestSector);
}

void IndicatorHUD::OnCreate() {
  BaseHUDElement& layer =
      GUIManager::Instance().GetHUDElementByType(HUDElementType::CharacterScreenFollower);
  // The anchor belongs to a HUD layer and not to the character, so it has to be destroyed
  // explicitly on death.
  indicatorsAnchor = SceneObject::Create(std::string(INDICATORS_ANCHOR_NAME), &layer.Object());
  RectTransform::Of(*indicatorsAnchor).SetAnchors(Vec2(0.5f), Vec2(0.5f));

  character = GetComponentInParent<Character>();
  character->SetCharacterIndicatorsAnchor(indicatorsAnchor);
  character->OnDeadStateChanged.Subscribe(this, &IndicatorHUD::OnDeadStateChanged);

  PoolManager::Instance()
      .PoolForObject(indicatorItemPrefab->Object())
      .SetPreInstantiateCount(CharacterIndicatorHandler::MAX_INDICATORS_COUNT);
}

void IndicatorHUD::OnDeadStateChanged(Character&, bool isDead) {
  if (!isDead || !indicatorsAnchor) return;
  // The markers, fading ones too, go back to their pool rather than down with the anchor.
  for (IndicatorItem* item : indicatorsAnchor->GetComponentsInChildren<IndicatorItem>(true)) {
    ObjectPoolHelper::ReturnToPool(item->Object());
  }
  // The items are back in the pool, so the map must not lead to them any more.
  indicators.clear();
  Destroy(indicatorsAnchor.Get());
}

void IndicatorHUD::OnLateUpdate() {
  if (!indicatorsAnchor) return;
  const Vec3 onScreen = GameManager::Instance().CameraInstance().WorldToScreenPoint(Position());
  // Moving the anchor carries the markers along, so each item needs only its offset from the
  // centre.
  RectTransform::Of(*indicatorsAnchor).SetScreenPosition(onScreen);
}

void IndicatorHUD::AddIndicator(const Indicator& indicator) {
  if (!indicatorsAnchor || indicators.Contains(&indicator)) return;
  IndicatorItem& item = ObjectPoolHelper::Pop(*indicatorItemPrefab);
  Dress(item, indicator.Type);
  item.Object().SetParent(indicatorsAnchor);
  // A pooled item may still hold the offset of its last use.
  item.Object().ResetLocalPose();
  indicators[&indicator] = item;
}

void IndicatorHUD::Dress(IndicatorItem& item, Indicator::Types kind) const {
  using enum Indicator::Types;
  const auto wear = [&](const auto& icon, const auto& sector) {
    item.Icon().SetSprite(icon);
    item.SectorImage().SetSprite(sector);
    item.SetIsIconRotating(kind != Chest);
  };
  // Grenades share the look of shots.
  if (kind == Shot || kind == Grenade) wear(attackIndicator, attackSector);
  if (kind == Walk) wear(walkIndicator, walkSector);
  if (kind == Chest) wear(chestIndicator, chestSector);
}

void IndicatorHUD::Handle(const Indicator& indicator) {
  IndicatorItem* item = ItemOf(indicator);
  if (item == nullptr) return;
  // An owner that is gone or inactive has its icon switched off while the record lives on; a later
  // call switches it on again if the owner is back.
  const bool isThere = indicator.Owner && indicator.Owner->IsActive();
  item->Icon().SetEnabled(isThere);
  if (!isThere) return;

  const Vec3 direction = Normalized(indicator.Owner->Position() - character->Position());
  // Ground x and z become screen x and y, and distance does not count. An owner at the same
  // height, 3 along x and 4 along z, gives (0.6, 0.8, 0) times hudShift.
  item->Object().SetLocalPosition(Vec3(direction.x, direction.z, 0) * hudShift);
}

void IndicatorHUD::RemoveIndicator(const Indicator& indicator) {
  if (IndicatorItem* item = ItemOf(indicator)) {
    // The item returns to the pool only once its hiding has finished.
    item->Hide([item] { ObjectPoolHelper::ReturnToPool(item->Object()); });
  }
  // The entry goes at once, so the freed record can get a new item while the old one is still
  // fading.
  indicators.Remove(&indicator);
}

IndicatorItem* IndicatorHUD::ItemOf(const Indicator& indicator) const {
  const Ref<IndicatorItem>* item = indicators.Find(&indicator);
  // Null for a record that has no item, such as one enabled after the anchor was destroyed.
  return item != nullptr ? item->Get() : nullptr;
}

}  // namespace holdout
