#pragma once

#include <string_view>

#include "engine/scene/event.h"
#include "engine/system/device_plugin.h"

namespace holdout {

/// The bridge to the network that serves rewarded videos, interstitials and the offerwall.
class ZrIronSourceManager {
 public:
  /// The first two are raised on the main loop, the rest on the plugin's thread.
  struct AdEvents {
    Event<bool> OnIronSourceVideoShow;
    Event<bool> OnIronSourceVideoFinish;  ///< Whether the reward was earned.
    Event<> OnIronSourceVideoClicked;
    Event<bool> OnIronSourceInterstitialShow;
    Event<> OnIronSourceInterstitialFinish;
    Event<> OnIronSourceInterstitialClicked;
    Event<> OnIronSourceInterstitialLoaded;
    Event<const PluginText&> OnIronSourceBannerDidLoad;
    Event<bool> OnIronSourceOfferwallShow;
    Event<int> OnIronSourceOfferwallCreditsReceived;  ///< Those beyond `CurrentReceivedCredits`.
    Event<bool> OnIronSourceOfferwallInitialized;
  };

  static constexpr std::string_view kClassName = "ZrIronSourceManager";
  static constexpr std::string_view METHOD_INIT = "ZrIronSourceInit";
  static constexpr std::string_view METHOD_SET_USER_CONSENT = "ZrIronSourceSetUserConsent";
  static constexpr std::string_view METHOD_SET_INTERSTITIAL_CALLBACKS =
      "ZrIronSourceSetInterstitialCallbacks";
  static constexpr std::string_view METHOD_SET_VIDEO_CALLBACKS = "ZrIronSourceSetVideoCallbacks";
  static constexpr std::string_view METHOD_IS_VIDEO_AVAILABLE = "ZrIronSourceIsVideoAvailable";
  static constexpr std::string_view METHOD_IS_INTERSTITIAL_AVAILABLE =
      "ZrIronSourceIsInterstitialAvailable";
  static constexpr std::string_view METHOD_SHOW_VIDEO_AD = "ZrIronSourceShowVideoAd";
  static constexpr std::string_view METHOD_SHOW_INTERSTITIAL = "ZrIronSourceShowInterstitial";
  static constexpr std::string_view METHOD_FETCH_INTERSTITIAL = "ZrIronSourceFetchInterstitial";
  static constexpr std::string_view METHOD_GET_VERSION = "ZrIronSourceGetVersion";
  static constexpr std::string_view METHOD_VALIDATE_INTEGRATION = "ZrIronSourceValidateIntegration";
  static constexpr std::string_view METHOD_SET_OFFERWALL_CALLBACKS =
      "ZrIronSourceSetOfferwallCallbacks";
  static constexpr std::string_view METHOD_SHOW_OFFERWALL = "ZrIronSourceShowOfferwall";
  static constexpr std::string_view METHOD_RECEIVE_CREDITS = "ZrIronSourceReceiveCredits";
  static constexpr std::string_view CURRENT_RECEIVED_CREDITS = "current_received_credits";

  static AdEvents& Events();

  static void SetUserConsent(bool isConsentAvailable);
  static void Initialize();
  static PluginText GetVersion();

  static bool IsVideoAvailable();
  /// False when there is none to show; no event follows then.
  static bool ShowVideo();

  static bool IsInterstitialAvailable();
  static void RequestInterstitial();
  /// False when there is none to show; no event follows then.
  static bool ShowInterstitial();

  static bool IsOfferwallAvailable() { return true; }
  static void ShowOfferwall();
  static void ReceiveCredits();
  static int CurrentReceivedCredits();
  static void SaveCredits(int amount);

  // This plugin has no banners.
  static void ShowBanner() {}
  static void HideBanner() {}
  static void BannerDidLoad(const PluginText& errorText) {
    Events().OnIronSourceBannerDidLoad(errorText);
  }
};

}  // namespace holdout
