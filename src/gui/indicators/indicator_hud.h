#pragma once

#include <memory>
#include <string_view>

#include "core/behaviour/base_behaviour.h"
#include "engine/content/table.h"
#include "gui/indicators/indicator.h"

namespace holdout {

class Character;
class IndicatorItem;
class Sprite;

/// Draws the markers, on a circle round the player's place on the screen.
class IndicatorHUD final : public BaseBehaviour {
 public:
  static constexpr std::string_view INDICATORS_ANCHOR_NAME = "IndicatorsAnchor";

  static void Describe(Fields<IndicatorHUD>& fields);

  void AddIndicator(const Indicator& indicator);
  /// Moves the marker to where its owner is now.
  void Handle(const Indicator& indicator);
  void RemoveIndicator(const Indicator& indicator);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDeadStateChanged(Character& sender, bool isDead);
  void Dress(IndicatorItem& item, Indicator::Types kind) const;
  IndicatorItem* ItemOf(const Indicator& indicator) const;

  Ref<IndicatorItem> indicatorItemPrefab;
  float hudShift = 100;  ///< The circle's radius.
  std::shared_ptr<Sprite> attackIndicator;
  std::shared_ptr<Sprite> walkIndicator;
  std::shared_ptr<Sprite> chestIndicator;
  std::shared_ptr<Sprite> attackSector;
  std::shared_ptr<Sprite> walkSector;
  std::shared_ptr<Sprite> chestSector;

  Table<const Indicator*, Ref<IndicatorItem>> indicators;
  Ref<Character> character;
  Ref<SceneObject> indicatorsAnchor;
};

}  // namespace holdout
