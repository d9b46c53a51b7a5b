/*
 * Passes consent, start-up settings and events to the AppsFlyer plugin through static Java calls.
 * Initialize returns without a word while the consent guard refuses. LogEvent is a short form of
 * LogRichEvent, so both reach the plugin by one path.
 */
#include "platform/sdk/zr_appsflyer_manager.h"

#include "platform/bridge/consent_guard.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/zr_appsflyer_events.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrAppsflyerManager>;

// A type of its own, so that AppState<Consent> is a different entry from AppState<ConsentGuard>
// and from other managers' state.
struct Consent : ConsentGuard {};

}  // namespace

// The value given, not a fixed yes: a user's "no" must reach the service.
void ZrAppsflyerManager::SetUserConsent(bool isConsentAvailable) {
  Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
  AppState<Consent>().Specify();
}

void ZrAppsflyerManager::Initialize() {
  if (!AppState<Consent>().MayInitialize()) return;
  const auto& settings = ZrAppsflyerSettings::Instance();
  Plugin::CallStatic(METHOD_INIT, {settings.devKey, settings.enableDebug});
}

void ZrAppsflyerManager::LogEvent(const std::string& eventName, const PluginText& value) {
  // A null value is sent as empty text, so the key af_param_1 is present either way.
  LogRichEvent(eventName, TextParameters{{ZrAppsflyerEvents::PARAM_1, value.value_or("")}});
}

void ZrAppsflyerManager::LogRichEvent(const std::string& eventName,
                                      const std::optional<TextParameters>& parameters) {
  Plugin::CallStatic(METHOD_LOG_RICH_EVENT, WithParameters({eventName}, parameters));
}

PluginText ZrAppsflyerManager::ZrAppsFlyerGetAppsFlyerUID() {
  return Plugin::CallStatic<PluginText>(METHOD_GET_USER_ID);
}

}  // namespace holdout
