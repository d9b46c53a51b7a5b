/*
 * Restores the calendar from two saved values, the index of the next gift and the UTC time of the
 * last claim, and builds one Gift per day from them. `currentGift` doubles as the state: while it
 * is empty a gift can be claimed, and once it is set its header counts down to midnight. A clicked
 * Gift calls Claim, which moves this state on, saves it, pays and goes back to the menu.
 */
#include "progression/gifts/daily_gift_screen.h"

#include <algorithm>

#include "core/storage/custom_player_prefs.h"
#include "core/timing/time_span_extension.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/background_screen.h"
#include "gui/framework/gui_manager.h"
#include "gui/framework/top_bar_screen.h"
#include "gui/screens/main_menu_screen.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/destroy_children.h"
#include "progression/gifts/gift.h"
#include "progression/upgrades/currency_controller.h"
#include "progression/utc_stamp.h"

namespace holdout {

void DailyGiftScreen::Describe(Fields<DailyGiftScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("grid", &DailyGiftScreen::grid).Required();
  fields.Add("giftTemplate", &DailyGiftScreen::giftTemplate).Required();
  fields.Add("dailyConfig", &DailyGiftScreen::dailyConfig).Required();
  fields.Handler("OnCloseClick", &DailyGiftScreen::OnCloseClick);
}

void DailyGiftScreen::OnCreate() {
  BecomeInstance();
  // Keeps a damaged save within 0 to 14, as the value is used as an index into `gifts`.
  currentDay = std::clamp(CustomPlayerPrefs::GetInt(CURRENT_DAY_KEY), 0, MAX_DAY_COUNT - 1);
  const std::optional<DateTime> lastSaveDate =
      ReadUtcStamp(CustomPlayerPrefs::GetString(SAVE_DAY_KEY));
  // The stamp is kept in UTC but compared by local date, so a gift claimed at 23:50 is followed by
  // a new one ten minutes later. Without a readable stamp, today's gift counts as unclaimed.
  const bool isTodaysGiftLeft =
      !lastSaveDate || lastSaveDate->ToLocalTime().Date() != DateTime::Today();

  DestroyChildrenNow(*grid);
  for (int day = 0; day < MAX_DAY_COUNT; ++day) AddGift(day, isTodaysGiftLeft);
  // Only possible once the loop has filled `gifts`.
  if (!isTodaysGiftLeft) currentGift = gifts[currentDay];
}

void DailyGiftScreen::AddGift(int day, bool isTodaysGiftLeft) {
  const std::string number = std::to_string(day + 1);
  SceneObject& slot = SceneObject::Create("Slot" + number, grid);
  RectTransform::Of(slot);

  Gift& gift = Instantiate(*giftTemplate, &slot);
  gifts.emplace_back(gift);
  // Both flags go in before Initialize, which picks the look by them. With currentDay 3, days 0 to
  // 2 are claimed, and day 3 is open only if today's gift is left.
  gift.SetIsOpened(day == currentDay && isTodaysGiftLeft);
  gift.SetIsClaimed(day < currentDay);
  // True for indices 4, 9 and 14, which get the orange header and no arrow to a next gift.
  const bool endsRow = (day + 1) % ORANGE_PER_DAY == 0;
  gift.Initialize(dailyConfig->dailySettingsByType.at(day),
                  gift.IsClaimed() ? "CLAIMED" : "DAY " + number, endsRow, !endsRow);
}

bool DailyGiftScreen::IsGiftAvaliable() const { return !currentGift; }

// Recounted from the clock each time, so that a new zone brings its own midnight.
TimeSpan DailyGiftScreen::TimeToNextGift() const {
  // Local midnight is turned into UTC before the subtraction, so that both times are on one scale.
  // At 22:30 local time the result is normally an hour and a half.
  return DateTime::Today().AddDays(1).ToUniversalTime() - DateTime::UtcNow();
}

void DailyGiftScreen::OnUpdate() {
  if (currentGift) currentGift->SetHeader(TimeSpanExtension::ToHHMMSS(TimeToNextGift()));
}

void DailyGiftScreen::Claim(const DailySettingsByType& dailySettings) {
  // On the last day 14 + 1 is cut back to 14, so the gift just claimed is also the one that waits
  // for tomorrow.
  currentDay = std::min(currentDay + 1, MAX_DAY_COUNT - 1);
  currentGift = gifts[currentDay];
  // Noted first, so that the reward and the note reach the disk in one write.
  CustomPlayerPrefs::SetInt(CURRENT_DAY_KEY, currentDay);
  CustomPlayerPrefs::SetString(SAVE_DAY_KEY, UtcStamp(DateTime::UtcNow()));
  if (dailySettings.type == GiftType::gold)
    CurrencyController::Instance().AddGold(dailySettings.amount);
  if (dailySettings.type == GiftType::gem)
    CurrencyController::Instance().AddGem(dailySettings.amount);

  ManagerInstance().GetScreen<MainMenuScreen>(ScreenType::MainMenu).DisableDailyGiftButton();
  // The menu is back before a chest starts to open.
  OnCloseClick();
  if (dailySettings.type == GiftType::chest) {
    ChestController::Instance().OpenChestWithoutTimeout(
        CardsChestController::Instance().GetMissionChest());
  }
  // Reached for every type of gift, so the new day and stamp are written even if nothing was paid.
  CustomPlayerPrefs::Save();
}

void DailyGiftScreen::Show(bool animated, CloseCallback onClose) {
  auto& topBar = ManagerInstance().GetScreen<TopBarScreen>(ScreenType::TopBar);
  topBar.SetState(TopBarScreen::State::BackButtonTransparent);
  topBar.Show(animated, {});
  auto& background = ManagerInstance().GetScreen<BackgroundScreen>(ScreenType::Background);
  background.SetState(BackgroundScreen::State::OpaqueBackground);
  background.Show(animated, {});
  BaseScreen::Show(animated, std::move(onClose));
}

// Takes down the top bar and background that Show put up.
void DailyGiftScreen::Hide(bool animated) {
  ManagerInstance().HideScreenByType(ScreenType::TopBar, animated);
  ManagerInstance().HideScreenByType(ScreenType::Background, animated);
  BaseScreen::Hide(animated);
}

void DailyGiftScreen::OnCloseClick() {
  // Hiding comes first because it also hides the top bar and the background; afterwards it could
  // take them from the menu.
  ManagerInstance().HideScreenByType(Type());
  ManagerInstance().ShowScreenByType(ScreenType::MainMenu);
}

}  // namespace holdout
