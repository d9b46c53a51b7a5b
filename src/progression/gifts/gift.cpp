/*
 * Draws one day of the calendar and hands a claim on to DailyGiftScreen. The two flags decide the
 * look: a claimed gift turns dark, today's open gift is selected and shows its claim button, and
 * the others stay plain. OnClaimClick has the screen pay and save before this gift changes its own
 * look.
 */
#include "progression/gifts/gift.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progression/gifts/daily_gift_screen.h"

namespace holdout {
namespace {

GiftType ClaimedVariant(GiftType type) {
  switch (type) {
    case GiftType::gold:
      return GiftType::goldClaimed;
    case GiftType::gem:
      return GiftType::gemClaimed;
    case GiftType::chest:
      return GiftType::chestClaimed;
    // `none` and the claimed types have no further variant and stand for themselves, so the icon
    // table is asked for the same type again.
    default:
      return type;
  }
}

}  // namespace

void Gift::Describe(Fields<Gift>& fields) {
  fields.Add("giftHeader", &Gift::giftHeader).Required();
  fields.Add("dayOffOutlineColor", &Gift::dayOffOutlineColor);
  fields.Add("giftValue", &Gift::giftValue).Required();
  fields.Add("giftIcon", &Gift::giftIcon).Required();
  fields.Add("claimedGiftIcon", &Gift::claimedGiftIcon).Required();
  fields.Add("claimButton", &Gift::claimButton).Required();
  fields.Add("layout", &Gift::layout).Required();
  fields.Add("highLightBackground", &Gift::highLightBackground).Required();
  fields.Add("highLightBackgroundGlow", &Gift::highLightBackgroundGlow).Required();
  fields.Add("darkBackground", &Gift::darkBackground).Required();
  fields.Add("frontBackground", &Gift::frontBackground).Required();
  fields.Add("arrow", &Gift::arrow).Required();
  fields.Add("headerBackground", &Gift::headerBackground).Required();
  fields.Add("giftIcons", &Gift::giftIcons).Required();
  fields.Add("dayOffBackground", &Gift::dayOffBackground);
  fields.Add("minOffset", &Gift::minOffset);
  fields.Add("maxOffset", &Gift::maxOffset);
  fields.Handler("OnGiftClick", &Gift::OnGiftClick);
  fields.Handler("OnClaimClick", &Gift::OnClaimClick);
}

void Gift::Initialize(const DailySettingsByType& settings, std::string_view header, bool isOrange,
                      bool hasArrow) {
  dailySettings = settings;
  // Starts from the plain look; the last two steps then change it where the flags ask for it.
  SetSelected(false);
  SetHeader(header);
  giftIcon->SetSprite(giftIcons->dailyIconByType.At(settings.type));
  // An amount of 50 reads "X50", while zero leaves the label empty.
  giftValue->SetText(settings.amount != 0 ? "X" + std::to_string(settings.amount) : "");
  arrow->Object().SetActive(hasArrow);
  // Nothing here restores the plain header, so a gift once made orange stays so.
  if (isOrange) {
    headerBackground->SetSprite(dayOffBackground);
    giftHeader->SetOutlineColor(dayOffOutlineColor);
  }
  // Needs `dailySettings`, assigned above, to choose the claimed icon.
  if (isClaimed) Claim();
  // Lets today's gift come up already selected. For the others the test inside makes this do
  // nothing.
  OnGiftClick();
}

void Gift::SetHeader(std::string_view text) { giftHeader->SetText(text); }

void Gift::SetSelected(bool isSelected) {
  highLightBackground->Object().SetActive(isSelected);
  highLightBackgroundGlow->Object().SetActive(isSelected);
  claimButton->Object().SetActive(isSelected);
  // With the default offsets a selected gift grows by 33 + 30 = 63 units in width and 55 + 30 = 85
  // in height. Zero offsets take that back.
  layout->SetOffsets(isSelected ? minOffset : Vec2(0), isSelected ? maxOffset : Vec2(0));
}

void Gift::Claim() {
  SetSelected(false);
  darkBackground->SetActive(true);
  frontBackground->SetActive(false);
  claimedGiftIcon->SetSprite(giftIcons->dailyIconByType.At(ClaimedVariant(dailySettings.type)));
}

void Gift::OnGiftClick() {
  if (!isOpened || isClaimed) return;
  SetSelected(true);
  arrow->Object().SetActive(false);
}

void Gift::OnClaimClick() {
  if (!isOpened || isClaimed) return;
  // Set before the screen is called, so that another click during the payment is turned away by
  // the test above.
  isClaimed = true;
  DailyGiftScreen::Instance().Claim(dailySettings);
  Claim();
}

}  // namespace holdout
