/*
 * Schedules local reminders with the device and keeps their keys in the save data, so that a later
 * run can still cancel what an earlier one scheduled. A pause starts the whole path: the old
 * reminders are cancelled and their keys dropped, then each Register method picks a random text
 * and a UTC time for ScheduleNotification, which converts the time, calls the device and records
 * the key. The save follows once, after all of them. Cancelling has to come first, because a key
 * still on the list is skipped.
 */
#include "progression/reminders/notification_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/debug/custom_debug.h"
#include "engine/system/random.h"
#include "platform/device/zr_notification_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

constexpr char kTitle[] = "Holdout";
constexpr int kDaysBetweenInvitations = 14;

constexpr std::array kFreeChestTexts = {"Your VIP Reward is ready, take it!",
                                        "Come and get your VIP Box!"};
constexpr std::array kCardChestTexts = {"Chest unlocked, check it!", "Chest is ready to open!",
                                        "Chest unlocked. So much loot! So much power!"};
constexpr std::array kEverydayTexts = {"Come back and fight like never before!",
                                       "Glory, memes and epic battle awaits you!",
                                       "Grab your gear and show what you worth!"};
constexpr std::array kForgottenChestTexts = {"Hey! You forgot to unlock the chest!"};

std::vector<std::string>& ScheduledKeys() {
  return SaveManager::Instance().GetData().GetSystemData().ScheduledNotifications();
}

// Multiplies by 31 and adds each byte in turn: "ab" gives 31 * 97 + 98 = 3105. The sum is unsigned
// so that long texts wrap around instead of overflowing, and the cast turns its upper half
// negative, so an id can begin with a minus sign. The same text gives the same id in every run.
std::string IdOf(std::string_view text) {
  std::uint32_t hash = 0;
  for (const unsigned char letter : text) hash = 31 * hash + letter;
  return std::to_string(static_cast<std::int32_t>(hash));
}

/// Nobody wants to be woken for a chest. In UTC, going by the local hour.
DateTime ChoseDate(DateTime utc) {
  // Only early hours move: 03:00 becomes 10:00 on the same day, while 23:00 is already the later
  // of the two and stays.
  const DateTime local = utc.ToLocalTime();
  return std::max(local, local.Date().AddHours(NotificationManager::MIN_NOTIFICATION_HOUR))
      .ToUniversalTime();
}

}  // namespace

void NotificationManager::InitializeNotifications() {
  // The exchange sets the flag and returns its old value, so Init runs once per manager although
  // start, removal and scheduling all come through here.
  if (!std::exchange(initialized, true)) ZrNotificationManager::Init();
}

void NotificationManager::OnPause(bool paused) {
  if (paused) UpdateNotifications();
}

void NotificationManager::UpdateNotifications() {
  RemoveAllNotifications();
  AddNotifications();
}

void NotificationManager::RemoveAllNotifications() {
  InitializeNotifications();
  // The saved list is emptied first and the loop walks the old keys. Nothing is written to the
  // file here; AddNotifications does that, so a removal on its own waits for the next save.
  for (const std::string& key : std::exchange(ScheduledKeys(), {})) {
    ZrNotificationManager::CancelAllLocalNotification(key);
    CustomDebug::Log("Remove notification: {}", key);
  }
}

void NotificationManager::AddNotifications() {
  RegisterGameEventNotification();
  RegisterCardChestNotification();
  RegisterEverydayNotification();
  SaveManager::Instance().SaveData();
}

void NotificationManager::RegisterGameEventNotification() {
  const GameEventData& schedule = SaveManager::Instance().GetData().GetGameEventData();
  // A free chest that is already ready has its time in the past, and the maximum brings that up to
  // now.
  ScheduleNotification(DAILY_GIFT_NOTIFICATION_KEY, Random::Pick(kFreeChestTexts),
                       std::max(DateTime::UtcNow(), schedule.NextFreeChestTime()), 1);
}

void NotificationManager::RegisterCardChestNotification() {
  const CardsChestController* store = CardsChestController::InstanceIfExist();
  if (store == nullptr || store->CurrentChests().empty()) return;

  // The first activated chest decides the reminder. With 5 hours left to unpack at 22:00 local
  // time it would be due at 03:00, which ChoseDate moves to 10:00. If no chest is activated, the
  // reminder about the forgotten one is due at once.
  const auto started = std::ranges::find_if(store->CurrentChests(), &CardChest::IsActivated);
  if (started == store->CurrentChests().end()) {
    ScheduleNotification(CARD_FORGOTTEN_NOTIFICATION_KEY, Random::Pick(kForgottenChestTexts),
                         DateTime::UtcNow(), 1);
  } else {
    ScheduleNotification(CARD_CHEST_NOTIFICATION_KEY, Random::Pick(kCardChestTexts),
                         ChoseDate(DateTime::UtcNow() + (*started)->TimeToUnpack()), 1);
  }
}

void NotificationManager::RegisterEverydayNotification() {
  // Both days are in local time and are compared in UTC. A pause at 15:00 picks 16:00 today; one
  // at 16:00 sharp or later picks 16:00 tomorrow.
  const DateTime today = DateTime::Today().AddHours(MIN_EVERY_DAY_NOTIFICATION_HOUR);
  const DateTime next = DateTime::UtcNow() < today.ToUniversalTime() ? today : today.AddDays(1);
  ScheduleNotification(EVERY_DAY_NOTIFICATION_KEY, Random::Pick(kEverydayTexts),
                       next.ToUniversalTime(), kDaysBetweenInvitations);
}

void NotificationManager::ScheduleNotification(const std::string& notificationKey,
                                               std::string_view alertBody, DateTime fireDate,
                                               int daysRepeat) {
  InitializeNotifications();
  // One reminder per key: adding again without removing first keeps the earlier text and time.
  if (std::ranges::count(ScheduledKeys(), notificationKey) > 0) return;
  // The device is told its own wall time.
  const DateTime local = fireDate.ToLocalTime();
  ZrNotificationManager::ScheduleLocalNotification(notificationKey, IdOf(alertBody),
                                                   ZrNotificationSettings::IconFileName(), kTitle,
                                                   std::string(alertBody), local, daysRepeat);
  ScheduledKeys().push_back(notificationKey);
  CustomDebug::Log("Add notification: {}, time: {}", notificationKey, local.ToString());
}

}  // namespace holdout
