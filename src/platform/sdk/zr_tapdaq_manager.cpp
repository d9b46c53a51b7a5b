/*
 * Starts the Tapdaq plugin and turns its interstitial callbacks into three events. SetUserConsent
 * tells the plugin the choice and marks the guard, which Initialize consults before doing
 * anything. Initialize then registers the callbacks and sends the settings, after which ads can be
 * queried and shown.
 */
#include "platform/sdk/zr_tapdaq_manager.h"

#include "platform/bridge/consent_guard.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/sdk/sdk_settings.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrTapdaqManager>;

struct State {
  ConsentGuard consent;
  Event<bool> onShow;
  Event<> onFinish;
  Event<> onClick;
};

// These three are handed to the plugin as receivers and only pass the call on to the event in
// State.
void VideoDidShow(bool result) { AppState<State>().onShow(result); }
void VideoDidDismiss() { AppState<State>().onFinish(); }
void InterstitialDidClick() { AppState<State>().onClick(); }

}  // namespace

Event<bool>& ZrTapdaqManager::OnTapdaqInterstitialShow() { return AppState<State>().onShow; }

Event<>& ZrTapdaqManager::OnTapdaqInterstitialFinish() { return AppState<State>().onFinish; }

Event<>& ZrTapdaqManager::OnTapdaqInterstitialClick() { return AppState<State>().onClick; }

void ZrTapdaqManager::SetUserConsent(bool isConsentAvailable) {
  Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
  AppState<State>().consent.Specify();
}

void ZrTapdaqManager::Initialize() {
  if (!AppState<State>().consent.MayInitialize()) return;
  // Registered before the init call, so that a callback raised during start-up already has a
  // receiver. The order of the three is fixed by position.
  Plugin::CallStatic(METHOD_SET_CALLBACKS, {Receiver(VideoDidShow), Receiver(VideoDidDismiss),
                                            Receiver(InterstitialDidClick)});
  const auto& settings = ZrTapdaqSettings::Instance();
  // PlacementTag logs an error when the tag is empty, but the init call is still made with it.
  Plugin::CallStatic(METHOD_INIT, {settings.appID, settings.key, settings.PlacementTag(),
                                   settings.isPortrait, settings.enableTestMode});
}

bool ZrTapdaqManager::IsInterstitialAvailable() {
  return Plugin::CallStatic<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

void ZrTapdaqManager::ShowInterstitial() { Plugin::CallStatic(METHOD_SHOW_INTERSTITIAL); }

}  // namespace holdout
