/*
 * Calls the ad plugin's static methods by name and turns its callbacks into events. SetUserConsent
 * has to come before Initialize, which otherwise does nothing. Initialize hands the plugin its
 * receivers, then the app key, and from then on results arrive through the shared AdEvents. The
 * stored credit figure serves as a baseline, from which the offerwall's later totals are measured.
 */
#include "platform/ads/zr_iron_source_manager.h"

#include "engine/system/storage/preferences.h"
#include "platform/ads/zr_iron_source_settings.h"
#include "platform/bridge/consent_guard.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrIronSourceManager>;

/// Seconds in which the game comes back to the front before it hears how a video ended.
constexpr float kDismissalDelay = 0.05f;

// A type of its own, because AppState is looked up by type and this consent belongs to this
// plugin.
struct Consent : ConsentGuard {};

template <class... Shape>
std::shared_ptr<PluginProxy> Raising(Event<Shape...>& event,
                                     float time = ZrAndroidJavaCallback::kAtOnce) {
  // The event is captured by reference, so it has to outlive the receiver; the ones passed in come
  // from AppState.
  return Receiver([&event](Shape... values) { event(values...); }, time);
}

void OfferwallCreditsReceived(int totalCredits, bool isFirstCreditsCheck) {
  // The first check sets the baseline and raises no event. With 100 saved, a later total of 130
  // raises 30. The baseline does not move here, so a total of 150 after that raises 50 unless
  // SaveCredits was called in between.
  if (isFirstCreditsCheck) return ZrIronSourceManager::SaveCredits(totalCredits);
  ZrIronSourceManager::Events().OnIronSourceOfferwallCreditsReceived(
      totalCredits - ZrIronSourceManager::CurrentReceivedCredits());
}

}  // namespace

ZrIronSourceManager::AdEvents& ZrIronSourceManager::Events() { return AppState<AdEvents>(); }

void ZrIronSourceManager::SetUserConsent(bool isConsentAvailable) {
  Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
  // Called for a refusal as well: what Initialize waits for is that the user's choice has been
  // passed on.
  AppState<Consent>().Specify();
}

void ZrIronSourceManager::Initialize() {
  if (!AppState<Consent>().MayInitialize()) return;
  AdEvents& events = Events();
  // Receivers are set before METHOD_INIT, so that nothing raised during start-up is missed. The
  // plugin gets them as a plain list, so their order matters. Handlers of these four run on the
  // plugin's thread.
  Plugin::CallStatic(
      METHOD_SET_INTERSTITIAL_CALLBACKS,
      {Raising(events.OnIronSourceInterstitialShow), Raising(events.OnIronSourceInterstitialFinish),
       Raising(events.OnIronSourceInterstitialClicked),
       Raising(events.OnIronSourceInterstitialLoaded)});
  Plugin::CallStatic(
      METHOD_SET_VIDEO_CALLBACKS,
      {Raising(events.OnIronSourceVideoShow, 0), Raising(events.OnIronSourceVideoClicked),
       Raising(events.OnIronSourceVideoFinish, kDismissalDelay)});
  Plugin::CallStatic(
      METHOD_SET_OFFERWALL_CALLBACKS,
      {Raising(events.OnIronSourceOfferwallInitialized), Receiver(OfferwallCreditsReceived),
       Raising(events.OnIronSourceOfferwallShow)});
  Plugin::CallStatic(METHOD_INIT, {ZrIronSourceSettings::AppKey()});
  if (ZrIronSourceSettings::ValidateIntegration()) Plugin::CallStatic(METHOD_VALIDATE_INTEGRATION);
}

PluginText ZrIronSourceManager::GetVersion() {
  return Plugin::CallStatic<PluginText>(METHOD_GET_VERSION);
}

bool ZrIronSourceManager::IsVideoAvailable() {
  return Plugin::CallStatic<bool>(METHOD_IS_VIDEO_AVAILABLE);
}

bool ZrIronSourceManager::ShowVideo() {
  // Asked again here, since an ad may have gone since the caller last looked.
  if (!IsVideoAvailable()) return false;
  Plugin::CallStatic(METHOD_SHOW_VIDEO_AD);
  return true;
}

bool ZrIronSourceManager::IsInterstitialAvailable() {
  return Plugin::CallStatic<bool>(METHOD_IS_INTERSTITIAL_AVAILABLE);
}

void ZrIronSourceManager::RequestInterstitial() { Plugin::CallStatic(METHOD_FETCH_INTERSTITIAL); }

bool ZrIronSourceManager::ShowInterstitial() {
  if (!IsInterstitialAvailable()) return false;
  Plugin::CallStatic(METHOD_SHOW_INTERSTITIAL);
  return true;
}

void ZrIronSourceManager::ShowOfferwall() { Plugin::CallStatic(METHOD_SHOW_OFFERWALL); }

void ZrIronSourceManager::ReceiveCredits() { Plugin::CallStatic(METHOD_RECEIVE_CREDITS); }

int ZrIronSourceManager::CurrentReceivedCredits() {
  return Preferences::GetInt(CURRENT_RECEIVED_CREDITS);
}

void ZrIronSourceManager::SaveCredits(int amount) {
  // Replaces the baseline with a total; it does not add to it.
  Preferences::SetInt(CURRENT_RECEIVED_CREDITS, amount);
}

}  // namespace holdout
