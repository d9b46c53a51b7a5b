/*
 * Hands the platform layer's types to a TypeRegistry in one function, grouped roughly by area:
 * ads, connectivity, device, packaging, privacy, SDKs and test scenes. Each type is a template
 * argument of Add, so it has to be declared by a header included above, and a new type needs both
 * that include and a place in one of the lists.
 */
#include "platform/register_types.h"

#include "engine/content/fields.h"
#include "platform/ads/advertising_manager.h"
#include "platform/ads/zr_iron_source_settings.h"
#include "platform/connectivity/http_manager.h"
#include "platform/connectivity/internet_connection_checker.h"
#include "platform/connectivity/zr_internet_reachability_manager.h"
#include "platform/device/zr_notification_manager.h"
#include "platform/device/zr_splash_settings.h"
#include "platform/device/zr_vibration_manager.h"
#include "platform/device/zr_vibration_settings.h"
#include "platform/packaging/android_setting_utils.h"
#include "platform/packaging/gradle_buld_settings.h"
#include "platform/packaging/target_settings.h"
#include "platform/privacy/zr_privacy_manager.h"
#include "platform/privacy/zr_privacy_settings.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/social/zr_social_gpgs.h"
#include "platform/test_scenes/sdk_test_scenes.h"

namespace holdout {

void RegisterPlatformTypes(TypeRegistry& types) {
  types.Add<AdvertisingManager, ZrIronSourceSettings>();
  types.Add<HttpManager, TimeHTTP, TimeServiceSettings, InternetConnectionChecker,
            ZrInternetReachabilityManager>();
  types.Add<ZrNotificationSettings, ZrSplashSettings, ZrVibrationManager, ZrVibrationSettings>();
  types.Add<AndroidSettingUtils, GradleBuldSettings, TargetSettings>();
  // A scenelet and a settings object go through the same call, so the lists are not split by kind
  // of type.
  types.Add<ZrPrivacyManager, ZrPrivacySettings>();
  types.Add<ZrAppsflyerSettings, ZrFacebookSettings, ZrFirebaseSettings, ZrTapdaqSettings,
            ZrTenjinSettings, ZrGPGSSettings>();
  types.Add<TestAppsflyer, TestFacebook, TestIronSource, TestTapdaq, TestTenjin, TestVibration,
            TestCompression>();
}

}  // namespace holdout
