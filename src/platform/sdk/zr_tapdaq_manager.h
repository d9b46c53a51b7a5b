/*
 * Declares the static interface to Tapdaq interstitials: consent first, then Initialize, then a
 * check for an available ad before showing it. How the showing went is reported through events,
 * not by a return value.
 */
#pragma once

#include <string_view>

#include "engine/scene/event.h"

namespace holdout {

/// The bridge to the interstitial ad service.
class ZrTapdaqManager {
 public:
  static constexpr std::string_view kClassName = "ZrTapdaqManager";
  static constexpr std::string_view METHOD_SET_USER_CONSENT = "ZrTapdaqSetUserConsent";
  static constexpr std::string_view METHOD_SET_CALLBACKS = "ZrTapdaqSetCallbacks";
  static constexpr std::string_view METHOD_INIT = "ZrTapdaqInit";
  static constexpr std::string_view METHOD_IS_INTERSTITIAL_AVAILABLE =
      "ZrTapdaqIsInterstitialAvailable";
  static constexpr std::string_view METHOD_SHOW_INTERSTITIAL = "ZrTapdaqShowInterstitial";

  // Raised on the plugin's thread.
  static Event<bool>& OnTapdaqInterstitialShow();
  static Event<>& OnTapdaqInterstitialFinish();
  static Event<>& OnTapdaqInterstitialClick();

  static void SetUserConsent(bool isConsentAvailable);
  // Returns silently while the consent guard refuses, so call it again once the choice is known.
  static void Initialize();
  static bool IsInterstitialAvailable();
  static void ShowInterstitial();
};

}  // namespace holdout
