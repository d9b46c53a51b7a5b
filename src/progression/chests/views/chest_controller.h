#pragma once

#include <memory>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "progression/chests/card_chest.h"
#include "progression/last_created.h"

namespace holdout {

class ChestUpgradePopup;

/// The main menu's row of chest slots, and the ways from a chest to the screen that opens it.
class ChestController final : public BaseBehaviour, public LastCreated<ChestController> {
 public:
  static constexpr int MAX_CHEST_COUNT = 4;

  static void Describe(Fields<ChestController>& fields);

  /// The slots that are taken.
  int ChestsCount() const { return static_cast<int>(currentChests.size()); }
  /// Destroys every slot view at once and makes it anew.
  void Refresh();
  void Clear();
  void AddChest(const std::shared_ptr<CardChest>& chest);

  /// Only switches to the screen.
  void OpenChest();
  /// Grants and shows the contents of a chest that is in no slot.
  void OpenChestWithoutTimeout(std::shared_ptr<CardChest> chest);
  void OnChestExpiredClicked(Chest& view, const std::vector<CardInfo>& cards);

  void ShowUpgradePopup(Chest& view, bool isStarted);
  void DismissChestUpgradePopup(ChestUpgradePopup& popup);
  void HideUpgradePopup(ChestUpgradePopup& popup) { DismissChestUpgradePopup(popup); }

  /// Chests are timed by the server. Without a connection this says so, and is false.
  static bool RequireInternet();

 private:
  void OnCreate() override;
  void ShowContents(const std::shared_ptr<CardChest>& chest, const std::vector<CardInfo>& cards);
  void DismissOnSuccess(ChestUpgradePopup& popup, bool isSuccess);

  Ref<Chest> chestTemplate;
  Ref<SceneObject> chestGrid;
  Ref<SceneObject> contentToHideUnderUpgradePopup;
  Ref<ChestUpgradePopup> chestUpgradePopupTemplate;
  Ref<SceneObject> rootTransform;  ///< The popup's parent: outside the content that it hides.

  std::vector<Ref<Chest>> currentChests;
  Ref<ChestUpgradePopup> chestUpgradePopup;
};

}  // namespace holdout
