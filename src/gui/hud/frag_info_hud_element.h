#pragma once

#include <string_view>

#include "combat/weapons/weapon_type.h"
#include "gui/framework/base_hud_element.h"

namespace holdout {

class Label;

/// One line of the kill feed, which returns to its pool after a while.
class FragInfoItem final : public BaseBehaviour {
 public:
  static void Describe(Fields<FragInfoItem>& fields);

  void SetInfo(std::string_view killerName, std::string_view victimName, Color killerColor,
               Color victimColor);

 private:
  void OnEnable() override { currentTime = 0; }
  void OnUpdate() override;

  Ref<Label> killerText;
  Ref<Label> victimText;
  float itemLifeTime = 0;  ///< Seconds.

  float currentTime = 0;
};

/// The kill feed: who put out whom, newest first.
class FragInfoHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<FragInfoHUDElement>& fields);

  /// Also empties the feed.
  void Show(bool animated) override;
  /// The killer's name is empty for the zone. The weapon is not shown.
  void SetFragInfo(std::string_view killerNickname, std::string_view victimNickname,
                   WeaponType weaponType, bool isKillerIsAlly, bool isVictimIsAlly);

 private:
  Color ColorOf(bool isAlly) const { return isAlly ? allyColor : enemyColor; }

  Color allyColor = kWhite;
  Color enemyColor = kWhite;
  Ref<SceneObject> fragInfoRoot;
  Ref<FragInfoItem> fragInfoItemPrefab;
};

}  // namespace holdout
