#pragma once

#include <memory>

#include "characters/character_type.h"
#include "engine/content/table.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class CardChest;
class Chest;
struct ChestIcons;
class ChestStuffDistribution;
class Image;
class Sprite;
class TextLabelSet;

/// Offers to start a chest, to shorten its wait for a video, or to finish it for gems.
class ChestUpgradePopup final : public Component {
 public:
  static constexpr float kSecondsPerVideo = 1800;

  static void Describe(Fields<ChestUpgradePopup>& fields);

  // The flag tells whether it worked.
  Event<ChestUpgradePopup&, bool> OnClickSpeedUp;
  Event<ChestUpgradePopup&, bool> OnClickOpenByGem;
  Event<ChestUpgradePopup&> OnClickClose;

  void Initialize(const Chest& view, bool isChestStarted);
  void Clear();
  void SetPossibleCards(const ChestStuffDistribution& distribution);
  void SetGems(int amount);

  void OnSpeedUpClick();
  void OnOpenByGemClick();
  void OnCloseClick() { OnClickClose(*this); }

 private:
  void OnUpdate() override;
  void ShowOffers();
  void SpeedUpByVideo();

  Ref<Chest> chestUpgradeTemplate;
  Ref<SceneObject> chestUpgradeAnchor;
  std::shared_ptr<ChestIcons> chestIcons;
  Ref<TextLabelSet> chestName;
  Ref<TextLabelSet> gemValue;
  Ref<Image> smallCharacterCardIconTemplate;
  Ref<SceneObject> cardsGrid;
  Table<CharacterType, std::shared_ptr<Sprite>> cardSprites;
  Ref<SceneObject> openLabel;
  Ref<SceneObject> speedUpLabel;
  Ref<SceneObject> speedUpButtonRoot;
  Ref<SceneObject> otherIsOpeningLabel;

  /// Not its slot view, which any gain of focus replaces.
  std::shared_ptr<CardChest> cardChest;
  Ref<Chest> selfChest;
  bool isStarted = false;
};

}  // namespace holdout
