/*
 * Defines the ad network's settings, which are read at run time through one shared instance.
 * Describe names the members for loading, and the defaults below hold for those that the data
 * leaves out. ZrIronSourceManager::Initialize reads the app key and the validation switch.
 */
#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "platform/packaging/android_build_settings.h"

namespace holdout {

// Each module has its own bit, so a set of them is a sum: 5 would be RewardedVideo and Banner.
enum class IronSourceModule { RewardedVideo = 1, Interstitial = 2, Banner = 4, Offerwall = 8 };
enum class IronSourceBannerSize { Default = 0, Large = 1, Rectangle = 2, Smart = 3 };
enum class IronSourceBannerPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5
};

struct IronSourceBannerSettings {
  static void Describe(Fields<IronSourceBannerSettings>& fields);

  IronSourceBannerSize size = IronSourceBannerSize::Default;
  IronSourceBannerPosition position = IronSourceBannerPosition::Top;
};

/// The ad network's key, and which of its parts a build takes in.
struct ZrIronSourceSettings : AndroidSdkSettings, ScriptableSingleton<ZrIronSourceSettings> {
  static void Describe(Fields<ZrIronSourceSettings>& fields);
  ZrIronSourceSettings();

  // Returns a reference into the shared instance, not a copy.
  static const std::string& AppKey() { return Instance().appKey; }
  static bool ValidateIntegration() { return Instance().checkValidate; }

  std::string appKey;
  bool checkValidate = false;
  std::vector<std::string> excludeFrameworks;
  bool linkIronSourceFramework = true;
  IronSourceModule modules = static_cast<IronSourceModule>(3);  ///< Videos and interstitials.
  IronSourceBannerSettings bannerSettings;
};

}  // namespace holdout
