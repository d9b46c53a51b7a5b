/*
 * Declares a cell that is filled from an upgrade identifier and then laid out by row. The popup
 * and the selection screen must be set before the upgrade button is used, since its handler
 * dereferences both. For the layout, the reset comes first and then either the stretch or the
 * mask, because these change sizes relative to what they find.
 */
#pragma once

#include <memory>
#include <vector>

#include "progression/collection/card_progress_view.h"

namespace holdout {

class Button;
class PlayerCollectionUpgradePopup;
class PlayerSelectionScreen;
class RectTransform;
struct UpgradeIdentifier;

/// A fighter's cell on the selection screen. Selected, it stretches over the other cell of its
/// column, which gives way.
class ItemCollection final : public CardProgressView {
 public:
  /// The cell's state, of which only the selection shows.
  struct StateFlags {
    // Stored and passed on, but SetFlags activates the same root for either value.
    bool unlocked = false;
    bool selected = false;
  };

  static void Describe(Fields<ItemCollection>& fields);

  // Carries the cell itself, so one listener can serve several cells.
  Event<ItemCollection&> OnClick;

  void Initialize(std::shared_ptr<UpgradeIdentifier> identifier);
  /// Takes on the look of another cell, unselected.
  void InitializeForUpgradeScreen(const ItemCollection& other);
  void SetUpgradePopup(PlayerCollectionUpgradePopup& popup);
  void SetPlayerSelectionScreen(PlayerSelectionScreen& screen);

  StateFlags Flags() const { return stateFlags; }
  // Replaces both flags, so one left out of the argument falls back to false.
  void SetFlags(StateFlags value);
  void SetSelected(bool value) { SetFlags({.unlocked = stateFlags.unlocked, .selected = value}); }

  void SetInitialSize(bool isTopRow);
  void Stretch(bool isTopRow);
  void SetMask(bool isTopRow);

 private:
  // Masked shares its offset with Resting, but in the top row it hangs from the upper edge as
  // Stretched does.
  enum class Pose { Resting, Stretched, Masked };

  void OnCreate() override;
  void OnItemClick() { OnClick(*this); }
  void OnUpgradeButtonClick();
  void UpgradePopup_OnUpgradeClick();
  void UpgradePopup_OnCloseClick();
  void ClosePopup();

  void ShowButtons();
  void SetIconSizes(bool isTopRow, Pose pose);
  void SetAfterStretchSizes(bool isTopRow, Pose pose);
  float ExtraPosY(Pose pose) const;

  // May be unset, as may selectedFrameRoot.
  Ref<SceneObject> lockedRoot;
  Ref<RectTransform> unlockedRoot;
  Ref<SceneObject> selectedFrameRoot;
  Ref<Image> icon;
  Ref<Button> upgradeButton;
  Ref<Button> infoButton;
  Ref<Button> chooseButton;
  Ref<RectTransform> mask;
  std::vector<Ref<RectTransform>> transformsToStretch;
  // Added to a top cell that stretches, while topMaskDelta is taken off the mask of a top cell
  // that gives way. The bottom pair works the same way.
  float topExtraHeight = 330;
  float topMaskDelta = 263;
  float bottomExtraHeight = 284;
  float bottomMaskDelta = 222;
  float extraPosYStretched = 50;
  float extraPosYNotStretched = 70;
  Ref<SceneObject> buttonsRoot;
  Ref<SceneObject> buttonsTopAnchor;
  Ref<SceneObject> buttonsBottomAnchor;
  Ref<SceneObject> progressRoot;
  Ref<SceneObject> progressTopAnchor;
  Ref<SceneObject> progressBottomAnchor;

  StateFlags stateFlags;
  std::shared_ptr<UpgradeIdentifier> currentUpgradeIdentifier;
  // Same length and order as transformsToStretch, filled in OnCreate.
  std::vector<Vec2> transformsToStretchInitialSizes;
  Vec2 maskInitialSize{0};
  Vec3 progressInitialPosition = kZero;
  Ref<PlayerCollectionUpgradePopup> upgradePopup;
  Ref<PlayerSelectionScreen> playerSelectionScreen;
};

}  // namespace holdout
