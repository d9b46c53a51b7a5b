/*
 * Checks small device services: vibration presets, local notifications, native popup callbacks and
 * memory warnings. The first two are judged by the text of the calls that reach the recording
 * plugin, the other two by counting how often a registered function runs.
 */
#include "platform/device/system_services.h"
#include "platform/device/zr_notification_manager.h"
#include "platform/device/zr_system_popup_manager.h"
#include "platform/device/zr_vibration_manager.h"
#include "platform/device/zr_vibration_settings.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Vibration, PlaysTheFirstPresetOfItsTypeUnlessSomethingIsSwitchedOff) {
  using enum VibrationType;
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  ZrVibrationSettings::Instance().vibrationSettingsList = {
      {Pop, 1, 2, true}, {Pop, 3, 4, false}, {.type = Peek, .disabled = true}};

  // Four types are played but one call comes out. Pop uses its first preset (1, 2, true) and
  // ignores the second, Peek is disabled, and None and Alert have no preset.
  for (const VibrationType type : {None, Pop, Peek, Alert}) ZrVibrationManager::PlayVibration(type);
  EXPECT_THAT(plugin.Take(), ElementsAre("ZrVibrationManagerPlayVibration(1L, 2, true)"));

  ZrVibrationManager::SetIsVibrationEnabled(false);
  ZrVibrationManager::PlayVibration(Pop);
  EXPECT_THAT(plugin.Take(), IsEmpty());
}

TEST(LocalNotifications, SendTheIconsBareNameOrNull) {
  RecordingPlugin plugin;
  TestGame game(plugin.In());
  // The folder and the extension are cut off, so art/chest.png is sent as chest. A missing icon
  // goes out as null and not as an empty text. The date is written month first: 4 March becomes
  // 03/04/2026.
  for (const PluginText& icon : {PluginText("art/chest.png"), PluginText()}) {
    ZrNotificationManager::ScheduleLocalNotification("k", "7", icon, "T", "B",
                                                     DateTime(2026, 3, 4, 17, 0, 5), 1);
  }
  EXPECT_THAT(
      plugin.Take(),
      ElementsAre(::testing::EndsWith(R"(("k", "7", "chest", "T", "B", "03/04/2026 17:00:05", 1))"),
                  ::testing::HasSubstr(R"("7", null, "T")")));
}

TEST(NativePopupCallbacks, RunOnceUnderTheirNameAndNoneIsKeptForNothing) {
  TestGame game(EmptyScene());
  // An empty callback is not stored, and the empty name tells the caller so.
  EXPECT_EQ(ZrSystemPopupManager::CheckCallback({}), "");

  int calls = 0;
  const std::string name = ZrSystemPopupManager::CheckCallback([&calls] { ++calls; });
  EXPECT_EQ(name.size(), 36u);
  // An empty and an unknown name are ignored. The right name runs the callback and uses it up, so
  // its repetition does nothing.
  for (const std::string& answer : {std::string(), std::string("someone else"), name, name}) {
    ZrSystemPopupManager::PopUpManagerCallback(answer);
  }
  EXPECT_EQ(calls, 1);
}

TEST(MemoryWarnings, ReachOnlyTheListenersStillRegistered) {
  TestGame game(EmptyScene());
  int warnings = 0;
  // The id returned here is needed to unregister. The first warning is heard, the second comes
  // after that and is not.
  const SubscriptionId listener =
      ZrMemoryWarningManager::RegisterMemoryWarning([&] { ++warnings; });
  ZrMemoryWarningManager::MemoryWarningCallback();
  ZrMemoryWarningManager::UnregisterMemoryWarning(listener);
  ZrMemoryWarningManager::MemoryWarningCallback();
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace holdout
