/*
 * Forwards notification requests to the plugin's class as static calls and keeps no record of what
 * was scheduled. The arguments go by position, so their order must match what the plugin's method
 * takes.
 */
#include "platform/device/zr_notification_manager.h"

#include <filesystem>

#include "engine/content/fields.h"
#include "platform/bridge/zr_android_java_singletone.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrNotificationManager>;

// Month first, 24-hour clock, whole seconds and no zone: the plugin receives the hour just as
// `fireDate` holds it, and any milliseconds are lost.
constexpr std::string_view kGeneralDateFormat = "MM/dd/yyyy HH:mm:ss";

}  // namespace

void ZrNotificationSettings::Describe(Fields<ZrNotificationSettings>& fields) {
  fields.Add("iconFileName", &ZrNotificationSettings::iconFileName);
}

void ZrNotificationManager::Init() { Plugin::CallStatic(METHOD_INIT); }

void ZrNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId,
                                                      const PluginText& iconFileName,
                                                      const std::string& title,
                                                      const std::string& alertBody,
                                                      DateTime fireDate, int daysRepeat) {
  PluginText icon;
  // Folder and extension are cut off, so "icons/bell.png" is sent as "bell". A null name stays
  // null.
  if (iconFileName) icon = std::filesystem::path(*iconFileName).stem().string();
  Plugin::CallStatic(METHOD_SCHEDULE_LOCAL_NOTIFICATION,
                     {notificationKey, notificationId, icon, title, alertBody,
                      fireDate.ToString(kGeneralDateFormat), daysRepeat});
}

void ZrNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
  Plugin::CallStatic(METHOD_CANCEL_ALL_WITH_KEY, {notificationKey});
}

}  // namespace holdout
