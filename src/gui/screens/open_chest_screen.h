#pragma once

#include <memory>
#include <vector>

#include "gui/framework/base_screen.h"
#include "progression/chests/card_info.h"

namespace holdout {

class BaseChest;
class CardChest;
class Chest;
class ChestItem;
class DailyChest;

/// Reveals what was in a chest, one large card for each tap, and then all of it together.
class OpenChestScreen final : public BaseScreen {
 public:
  static void Describe(Fields<OpenChestScreen>& fields);

  /// The contents have been granted already. The last of them is shown first.
  void Initialize(const std::vector<CardInfo>& contents);
  void SetChestByType(const std::shared_ptr<CardChest>& chest);
  /// Shows a copy of the view.
  void SetChestByType(const DailyChest& chest);

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

 private:
  void OnTapClick();

  ChestItem& CreateItem(const CardInfo& card, SceneObject& parent) const;
  void ReplaceChest(BaseChest& chest);
  void ShowTopCard();
  void ShowSummary();

  Ref<SceneObject> grid;
  std::vector<Ref<ChestItem>> itemTemplates;
  Ref<SceneObject> cardAnchor;
  Ref<SceneObject> rightPanel;
  Ref<SceneObject> recievedLabel;
  Ref<SceneObject> chestAnchor;
  Ref<Chest> chestTemplate;
  Vec2 chestSize{520, 520};  ///< Of a quest chest or a VIP chest.

  std::vector<Ref<ChestItem>> currentItems;
  std::vector<Ref<ChestItem>> currentCards;  ///< Yet to be tapped away; the last is showing.
  Ref<BaseChest> currentChest;
};

}  // namespace holdout
