/*
 * Declares the manager that turns the state of the chests and the free gift into device reminders.
 * They are rebuilt at each pause, and the device side is initialized at start or on first use,
 * whichever comes first.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/base_manager.h"
#include "engine/system/calendar/date_time.h"

namespace holdout {

/// Decides which reminders the device shows while the game is not running.
class NotificationManager final : public BaseManager<NotificationManager> {
 public:
  // The keys go into the save data and are what the device is later asked to cancel by. They have
  // to differ from one another, since a second reminder under a listed key is dropped.
  static constexpr char CARD_CHEST_NOTIFICATION_KEY[] = "Card Chest Notification";
  static constexpr char DAILY_GIFT_NOTIFICATION_KEY[] = "Daily Gift Notification";
  static constexpr char EVERY_DAY_NOTIFICATION_KEY[] = "Every Day Notification";
  static constexpr char CARD_FORGOTTEN_NOTIFICATION_KEY[] = "Forgotten Chest Notification";
  // Both hours are in the player's local time.
  static constexpr int MIN_NOTIFICATION_HOUR = 10;
  static constexpr int MIN_EVERY_DAY_NOTIFICATION_HOUR = 16;

  void InitializeNotifications();
  void RemoveAllNotifications();
  void AddNotifications();
  /// Both of the above.
  void UpdateNotifications();

 private:
  void OnStart() override { InitializeNotifications(); }
  void OnPause(bool paused) override;
  void RegisterGameEventNotification();
  void RegisterCardChestNotification();
  void RegisterEverydayNotification();
  /// `fireDate` in UTC.
  void ScheduleNotification(const std::string& notificationKey, std::string_view alertBody,
                            DateTime fireDate, int daysRepeat);

  bool initialized = false;
};

}  // namespace holdout
