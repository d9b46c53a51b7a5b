#pragma once

#include "engine/scene/component.h"

namespace holdout {

class Image;
class Label;
class RectTransform;
struct UpgradeIdentifier;

enum class ItemType { none = 0, defaultItem = 1, gold = 2, gem = 3 };

/// One card of an opened chest, large or small. Only `root` and `gotCardsValue` must be wired.
class ChestItem final : public Component {
 public:
  static void Describe(Fields<ChestItem>& fields);

  ItemType GetItemType() const { return itemType; }
  /// A fighter's cards, which have been granted already.
  void Initialize(const UpgradeIdentifier& identifier, int cardsCount);
  /// Gold or gems.
  void Initialize(int amount);
  void SetIsSmallState(bool isSmall);

  void SetProgress(const UpgradeIdentifier& identifier);
  void SetBarValue(bool isComplete, int cards, int cost);
  void SetIncompletedBarProgress(float progress);

 private:
  ItemType itemType = ItemType::none;
  Ref<RectTransform> root;
  Vec2 bigSize{0};
  Vec2 smallSize{0};
  Ref<Image> bigIcon;
  Ref<Image> smallIcon;
  Ref<Image> bigBackground;
  Ref<Image> smallBackground;
  Ref<Label> cardName;
  Ref<Label> levelValue;
  Ref<Label> gotCardsValue;
  Ref<SceneObject> incompleteBar;
  Ref<Image> incompleteBarProgress;
  Ref<Label> incompleteBarValue;
  Ref<SceneObject> completeBar;
  Ref<Label> completeBarValue;
};

}  // namespace holdout
