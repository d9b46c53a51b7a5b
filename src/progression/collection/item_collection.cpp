/*
 * Shows a fighter's level, card progress and buttons in a cell, and changes the cell's geometry
 * around a selection. The layout measured at creation is the baseline: a reset restores it, and
 * stretching or masking then adds to it, so a reset is needed before either is applied again. The
 * top row grows downward and the bottom row upward, which is why the row decides the edge that
 * parts hang from. To upgrade, the cell opens a shared popup, hides the selection screen's content
 * meanwhile, and unsubscribes when the popup closes.
 */
#include "progression/collection/item_collection.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "gui/framework/gui_manager.h"
#include "progression/collection/player_collection_upgrade_popup.h"
#include "progression/collection/player_selection_screen.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

// Anchor and pivot heights run from 0 at the bottom edge to 1 at the top edge.
constexpr float kBottom = 0;
constexpr float kTop = 1;

// Puts both vertical anchors and the pivot on one edge and leaves the horizontal ones alone. A
// later change in height then moves the opposite edge while this one stays put.
void HangFrom(RectTransform& rect, float edge) {
  rect.SetAnchors({rect.AnchorMin().x, edge}, {rect.AnchorMax().x, edge});
  rect.SetPivot({rect.Pivot().x, edge});
}

// Adds to the current size, so two calls add twice, and a negative height shrinks the rectangle.
void Grow(RectTransform& rect, float height) {
  rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, height));
}

}  // namespace

void ItemCollection::Describe(Fields<ItemCollection>& fields) {
  CardProgressView::Describe(fields);
  fields.Add("lockedRoot", &ItemCollection::lockedRoot);
  fields.Add("unlockedRoot", &ItemCollection::unlockedRoot).Required();
  fields.Add("selectedFrameRoot", &ItemCollection::selectedFrameRoot);
  fields.Add("icon", &ItemCollection::icon).Required();
  fields.Add("upgradeButton", &ItemCollection::upgradeButton).Required();
  fields.Add("infoButton", &ItemCollection::infoButton).Required();
  fields.Add("chooseButton", &ItemCollection::chooseButton).Required();
  fields.Add("mask", &ItemCollection::mask).Required();
  fields.Add("transformsToStretch", &ItemCollection::transformsToStretch);
  fields.Add("topExtraHeight", &ItemCollection::topExtraHeight);
  fields.Add("topMaskDelta", &ItemCollection::topMaskDelta);
  fields.Add("bottomExtraHeight", &ItemCollection::bottomExtraHeight);
  fields.Add("bottomMaskDelta", &ItemCollection::bottomMaskDelta);
  fields.Add("extraPosYStretched", &ItemCollection::extraPosYStretched);
  fields.Add("extraPosYNotStretched", &ItemCollection::extraPosYNotStretched);
  fields.Add("buttonsRoot", &ItemCollection::buttonsRoot).Required();
  fields.Add("buttonsTopAnchor", &ItemCollection::buttonsTopAnchor).Required();
  fields.Add("buttonsBottomAnchor", &ItemCollection::buttonsBottomAnchor).Required();
  fields.Add("progressRoot", &ItemCollection::progressRoot).Required();
  fields.Add("progressTopAnchor", &ItemCollection::progressTopAnchor).Required();
  fields.Add("progressBottomAnchor", &ItemCollection::progressBottomAnchor).Required();
  fields.Handler("OnItemClick", &ItemCollection::OnItemClick);
  fields.Handler("OnUpgradeButtonClick", &ItemCollection::OnUpgradeButtonClick);
}

// Must run while the layout is still at rest, as SetInitialSize returns to whatever is measured
// here. The sizes are stored in the order of transformsToStretch and read back by the same index.
void ItemCollection::OnCreate() {
  for (const RectTransform* rect : transformsToStretch) {
    transformsToStretchInitialSizes.push_back(rect->SizeDelta());
  }
  maskInitialSize = mask->SizeDelta();
  progressInitialPosition = progressRoot->LocalPosition();
}

void ItemCollection::Initialize(std::shared_ptr<UpgradeIdentifier> identifier) {
  currentUpgradeIdentifier = std::move(identifier);
  const UpgradeIdentifier& fighter = *currentUpgradeIdentifier;
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  const int level = upgrades.GetUpgradeLevel(fighter);
  icon->SetSprite(fighter.unlockedIcon);
  // Leaves selected at false, so filling a cell again also deselects it.
  SetFlags({.unlocked = true});
  SetLevel(true, level);
  SetProgress(true, upgrades.GetCardsCount(fighter), fighter.GetLevelCostCards(level));
}

// Takes over the unlocked flag and the progress, but neither the identifier nor the icon.
void ItemCollection::InitializeForUpgradeScreen(const ItemCollection& other) {
  SetFlags({.unlocked = other.stateFlags.unlocked});
  CopyProgress(other);
}

void ItemCollection::SetUpgradePopup(PlayerCollectionUpgradePopup& popup) { upgradePopup = popup; }

void ItemCollection::SetPlayerSelectionScreen(PlayerSelectionScreen& screen) {
  playerSelectionScreen = screen;
}

void ItemCollection::SetFlags(StateFlags value) {
  stateFlags = value;
  if (lockedRoot) lockedRoot->SetActive(false);
  unlockedRoot->Object().SetActive(true);
  // A cell without a frame stops here, and its buttons are left as they are.
  if (!selectedFrameRoot) return;
  selectedFrameRoot->SetActive(stateFlags.selected);
  ShowButtons();
}

void ItemCollection::ShowButtons() {
  // The identifier is tested too, because a cell filled by InitializeForUpgradeScreen may have
  // none. The card check below dereferences it only when this holds.
  const bool isOffering = stateFlags.selected && currentUpgradeIdentifier;
  const bool canUpgrade =
      isOffering && UpgradeManager::Instance().IsEnoughCardsToUpgrade(*currentUpgradeIdentifier);
  upgradeButton->Object().SetActive(canUpgrade);
  // A selected cell offers choosing plus one of two buttons: info stands in for upgrade as long as
  // the cards fall short.
  infoButton->Object().SetActive(isOffering && !canUpgrade);
  chooseButton->Object().SetActive(isOffering);
}

// Brings the cell back to its baseline so that Stretch or SetMask starts from known sizes. With
// the default of 330, two stretches of a top cell without this in between would add 660.
void ItemCollection::SetInitialSize(bool isTopRow) {
  unlockedRoot->SetOffsets({0, 0}, unlockedRoot->OffsetMax());
  SetIconSizes(isTopRow, Pose::Resting);
  for (std::size_t index = 0; index < transformsToStretch.size(); ++index) {
    RectTransform& rect = *transformsToStretch[index];
    // A top cell may still hang from its upper edge after Stretch or SetMask, so the edge is put
    // back before the size and position that are meant for the lower one.
    HangFrom(rect, kBottom);
    rect.SetSizeDelta(transformsToStretchInitialSizes[index]);
    if (isTopRow) rect.SetAnchoredPosition({0, extraPosYNotStretched});
  }
  mask->SetSizeDelta(maskInitialSize);
  mask->SetAnchoredPosition({0, -extraPosYNotStretched});
  progressRoot->SetLocalPosition(progressInitialPosition);
}

void ItemCollection::Stretch(bool isTopRow) {
  // Lowers the bottom offset by the extra height and keeps the top one, from 0 to -330 with the
  // default.
  if (isTopRow) unlockedRoot->SetOffsets({0, -topExtraHeight}, unlockedRoot->OffsetMax());
  SetAfterStretchSizes(isTopRow, Pose::Stretched);
}

// Shrinks the cell that gives way. A top cell is also rearranged to hang from its upper edge,
// while a bottom one only loses mask height. With the defaults, a mask 600 high becomes 337 in the
// top row and 378 in the bottom row.
void ItemCollection::SetMask(bool isTopRow) {
  if (isTopRow) SetAfterStretchSizes(isTopRow, Pose::Masked);
  Grow(*mask, isTopRow ? -topMaskDelta : -bottomMaskDelta);
}

float ItemCollection::ExtraPosY(Pose pose) const {
  return pose == Pose::Stretched ? extraPosYStretched : extraPosYNotStretched;
}

void ItemCollection::SetIconSizes(bool isTopRow, Pose pose) {
  // With the defaults, a resting icon sits 70 above the bottom edge in both rows. In the top row
  // it hangs 50 below the top edge when stretched and 70 when masked.
  const bool hangsFromTop = isTopRow && pose != Pose::Resting;
  RectTransform& rect = icon->GetRectTransform();
  HangFrom(rect, hangsFromTop ? kTop : kBottom);
  rect.SetAnchoredPosition(
      {rect.AnchoredPosition().x, hangsFromTop ? -ExtraPosY(pose) : extraPosYNotStretched});
}

void ItemCollection::SetAfterStretchSizes(bool isTopRow, Pose pose) {
  SetIconSizes(isTopRow, pose);
  buttonsRoot->SetPosition((isTopRow ? buttonsTopAnchor : buttonsBottomAnchor)->Position());
  progressRoot->SetPosition((isTopRow ? progressTopAnchor : progressBottomAnchor)->Position());
  for (RectTransform* rect : transformsToStretch) {
    // A masked cell is repositioned without growing.
    if (pose != Pose::Masked) Grow(*rect, isTopRow ? topExtraHeight : bottomExtraHeight);
    // Bottom cells keep hanging from the lower edge, so their added height goes upward.
    if (!isTopRow) continue;
    HangFrom(*rect, kTop);
    rect->SetAnchoredPosition({0, -ExtraPosY(pose)});
  }
  // Has the opposite sign of the offset given to the stretched parts: -50 there goes with +50
  // here.
  if (isTopRow) mask->SetAnchoredPosition({0, ExtraPosY(pose)});
}

void ItemCollection::OnUpgradeButtonClick() {
  const UpgradeIdentifier& fighter = *currentUpgradeIdentifier;
  const int level = UpgradeManager::Instance().GetUpgradeLevel(fighter);
  // ForUpgrade needs the action of a level above this one.
  if (level >= fighter.MaxLevel()) return;

  using StateDef = PlayerCollectionUpgradePopup::StateDef;
  upgradePopup->SetState(StateDef::ForUpgrade("YOUR NAMEs", fighter, level),
                         currentUpgradeIdentifier);
  upgradePopup->Object().SetActive(true);
  upgradePopup->OnUpgradeClick.Subscribe(this, &ItemCollection::UpgradePopup_OnUpgradeClick);
  upgradePopup->OnCloseClick.Subscribe(this, &ItemCollection::UpgradePopup_OnCloseClick);
  playerSelectionScreen->SelfContentRoot().SetActive(false);
  GUIManager::Instance().HideScreenByType(ScreenType::TopBar);
}

void ItemCollection::UpgradePopup_OnUpgradeClick() {
  if (UpgradeManager::Instance().TryToIncreaseUpgradeLevel(*currentUpgradeIdentifier)) {
    Initialize(currentUpgradeIdentifier);
    // Initialize has cleared the selection. Setting it again brings the frame back and chooses
    // between upgrade and info by the cards now left.
    SetFlags({.selected = true});
    GUIManager::Instance().ShowScreenByType(ScreenType::TopBar);
  } else {
    GUIManager::Instance().ShowScreenByType(ScreenType::NoMoneyPopup);
  }
  ClosePopup();
}

void ItemCollection::UpgradePopup_OnCloseClick() {
  ClosePopup();
  // ClosePopup restores the screen's content but not the top bar, which OnUpgradeButtonClick hid.
  GUIManager::Instance().ShowScreenByType(ScreenType::TopBar);
}

void ItemCollection::ClosePopup() {
  upgradePopup->Dismiss(*this);
  playerSelectionScreen->SelfContentRoot().SetActive(true);
}

}  // namespace holdout
