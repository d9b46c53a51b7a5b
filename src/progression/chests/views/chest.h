#pragma once

#include <memory>
#include <string>

#include "progression/chests/card_chest.h"
#include "progression/chests/views/base_chest.h"

namespace holdout {

struct ChestIcons;
class Image;
class Label;
class RectTransform;
class TextLabelSet;

/// Shows a card chest: in its slot, in the unpack popup, or as a picture on other screens. Its
/// template is "chests/chest".
class Chest final : public BaseChest {
 public:
  enum class ChestState {
    Empty = 0,
    WaitingForUnpack = 1,
    Unpacking = 2,
    Unlocked = 3,
    Opened = 4,
    InPopup = 5,
    NoBackground = 6,
  };

  static void Describe(Fields<Chest>& fields);

  /// Only an activatable view offers a started chest to be watched. The chest may be null.
  void Initialize(std::shared_ptr<CardChest> chest, ChestState newState, bool isActivatable);

  ChestState State() const { return state; }
  void SetState(ChestState value);
  bool IsInteractible() const { return isInteractible; }
  void SetIsInteractible(bool value) { isInteractible = value; }
  ChestType GetChestType() const { return chestType; }
  void SetChestType(ChestType value) { chestType = value; }
  const std::shared_ptr<CardChest>& GetCardChest() const { return cardChest; }
  void SetCardChest(std::shared_ptr<CardChest> value) { cardChest = std::move(value); }

  void Activate() { SetState(ChestState::Unpacking); }
  void Unlock() { SetState(ChestState::Unlocked); }
  /// Shows the hint to start a chest while none has been started.
  void CheckCallToUnpack();
  void SetTime();
  void SetText(const std::string& text);
  static std::string GetTime(TimeSpan span);
  /// Such as "3H 30M".
  static std::string GetDuration(TimeSpan span);

  void OnChestClick() override;

 private:
  void OnUpdate() override;
  void ShowPictures();
  void ShowParts();
  void TryToOpen();

  std::shared_ptr<ChestIcons> chestIcons;
  Ref<Image> chestIcon;
  Ref<RectTransform> iconTransform;
  Ref<TextLabelSet> currentTimeSet;
  Ref<TextLabelSet> startTimeSet;
  Ref<SceneObject> chestIconRoot;
  Ref<SceneObject> emptyRoot;
  Ref<SceneObject> timerRoot;
  Ref<SceneObject> popupTimerRoot;
  Ref<SceneObject> startRoot;
  Ref<SceneObject> arrowRoot;
  Ref<SceneObject> unpackingBackground;
  Ref<SceneObject> unpackedBackground;
  Ref<Image> shine;
  Ref<Image> background;
  Ref<Image> chestOutline;
  Ref<Label> unlockedText;
  Color startColor;
  Color unlockingColor;
  Color unlockedColor;
  Vec2 initialSize{330, 330};
  Vec2 openedSize{656, 640};
  Vec2 inPopupSize{520, 520};

  ChestState state = ChestState::Empty;
  bool isInteractible = true;
  ChestType chestType = ChestType::Wood;
  std::shared_ptr<CardChest> cardChest;
};

}  // namespace holdout
