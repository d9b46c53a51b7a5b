/*
 * Declares the icon setting and the static calls that schedule and cancel local notifications
 * through the plugin. The two are not linked: a caller who wants the configured icon has to pass
 * `IconFileName` to the scheduling call.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/scriptable_singleton.h"
#include "engine/system/calendar/date_time.h"
#include "engine/system/device_plugin.h"

namespace holdout {

template <class T>
class Fields;

struct ZrNotificationSettings : ScriptableSingleton<ZrNotificationSettings> {
  static void Describe(Fields<ZrNotificationSettings>& fields);

  static const std::string& IconFileName() { return Instance().iconFileName; }

  std::string iconFileName;
};

/// The bridge to the device's local notifications.
class ZrNotificationManager {
 public:
  // With no `kPackageName` given, this serves as package and class alike:
  // "com.zrplug.ZrNotificationManager.ZrNotificationManager".
  static constexpr std::string_view kClassName = "ZrNotificationManager";
  static constexpr std::string_view METHOD_INIT = "ZrNotificationInit";
  static constexpr std::string_view METHOD_SCHEDULE_LOCAL_NOTIFICATION =
      "ZrNotificationScheduleLocalNotification";
  static constexpr std::string_view METHOD_CANCEL_ALL_WITH_KEY =
      "ZrNotificationCancelAllLocalNotificationWithKey";

  static void Init();
  // The icon may be null, or a file name with folder and extension, which are removed before
  // sending.
  static void ScheduleLocalNotification(const std::string& notificationKey,
                                        const std::string& notificationId,
                                        const PluginText& iconFileName, const std::string& title,
                                        const std::string& alertBody, DateTime fireDate,
                                        int daysRepeat);
  // Only the key is sent, so a single notification cannot be picked out by its id.
  static void CancelAllLocalNotification(const std::string& notificationKey);
};

}  // namespace holdout
