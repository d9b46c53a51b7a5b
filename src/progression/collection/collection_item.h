#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"
#include "gui/badges/gui_notification.h"

namespace holdout {

class Button;
class CollectionScreen;
class Image;
class Label;
class PlayerCollectionUpgradePopup;
class RectTransform;
struct UpgradeIdentifier;

/// A fighter's card in the collection. A click expands it to offer what can be done.
class CollectionItem final : public BaseBehaviour, public IGUINotificationSupported {
 public:
  static void Describe(Fields<CollectionItem>& fields);

  /// Without a screen it is only a picture, as in the upgrade popup.
  void Initialize(CollectionScreen* screen, std::shared_ptr<UpgradeIdentifier> identifier,
                  bool isUnfound);
  bool IsInteractable() const { return isIntecactible; }
  void SetIsInteractable(bool value) { isIntecactible = value; }
  void SetUpgradePopup(PlayerCollectionUpgradePopup& popup);
  int GetNotificationID() const override;

  void SetInitialState() { SetExpanded(false); }
  void SetClickedState() { SetExpanded(true); }

 private:
  void OnItemClick();
  void OnChooseButtonClick();
  void OnUnlockButtonClick();
  void OnUpgradeButtonClick();
  void UpgradePopup_OnUpgradeClick();
  void ClosePopup();

  void SetExpanded(bool isExpanded);
  void SetProgress(int cards, int cardsNeeded);
  /// Tells the player when the gold is not enough.
  bool TryToBuyLevel();

  Ref<Image> icon;
  Ref<Label> cardName;
  Ref<Label> levelValue;
  Ref<Label> unlockButtonValue;
  Ref<RectTransform> root;
  float minHeight = 0;
  float maxHeight = 0;
  Ref<SceneObject> lockedBackground;
  Ref<SceneObject> unlockedBackground;
  Ref<SceneObject> glowRoot;
  Ref<Button> chooseButton;
  Ref<Button> upgradeButton;
  Ref<Button> unlockButton;
  Ref<SceneObject> incompleteBar;
  Ref<Image> incompleteBarProgress;
  Ref<Label> incompleteBarValue;
  Ref<SceneObject> completeBar;
  Ref<Label> completeBarValue;
  Ref<GUINotification> guiNotification;

  std::shared_ptr<UpgradeIdentifier> upgradeIdentifier;
  Ref<CollectionScreen> collectionScreen;
  Ref<PlayerCollectionUpgradePopup> upgradePopup;
  bool isLocked = false;
  bool isIntecactible = false;
};

}  // namespace holdout
