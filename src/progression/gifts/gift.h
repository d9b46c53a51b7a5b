#pragma once

#include <memory>
#include <string_view>

#include "core/behaviour/base_behaviour.h"
#include "progression/gifts/daily_config.h"

namespace holdout {

class Button;
class Image;
class Label;
class RectTransform;

/// One day of the gift calendar.
class Gift final : public BaseBehaviour {
 public:
  static void Describe(Fields<Gift>& fields);

  bool IsClaimed() const { return isClaimed; }
  void SetIsClaimed(bool value) { isClaimed = value; }
  /// Today's, and ready to be claimed.
  bool IsOpened() const { return isOpened; }
  void SetIsOpened(bool value) { isOpened = value; }

  /// Set the two flags first.
  void Initialize(const DailySettingsByType& settings, std::string_view header, bool isOrange,
                  bool hasArrow);
  void SetHeader(std::string_view text);
  /// Only takes on the look of a claimed gift.
  void Claim();

  void OnGiftClick();
  void OnClaimClick();

 private:
  void SetSelected(bool isSelected);

  Ref<Label> giftHeader;
  Color dayOffOutlineColor;
  Ref<Label> giftValue;
  Ref<Image> giftIcon;
  Ref<Image> claimedGiftIcon;
  Ref<Button> claimButton;
  Ref<RectTransform> layout;
  Ref<Image> highLightBackground;
  Ref<Image> highLightBackgroundGlow;
  Ref<SceneObject> darkBackground;
  Ref<SceneObject> frontBackground;
  Ref<Image> arrow;
  Ref<Image> headerBackground;
  std::shared_ptr<DailyIcons> giftIcons;
  std::shared_ptr<Sprite> dayOffBackground;
  Vec2 minOffset{-33, -55};  ///< How far the selected gift grows.
  Vec2 maxOffset{30, 30};

  DailySettingsByType dailySettings;
  bool isClaimed = false;
  bool isOpened = false;
};

}  // namespace holdout
