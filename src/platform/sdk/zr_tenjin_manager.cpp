/*
 * Passes consent, start-up and events to the Tenjin plugin as static Java calls. `SetUserConsent`
 * forwards the choice and then marks the shared consent state, which `Initialize` asks before it
 * sends the API key.
 */
#include "platform/sdk/zr_tenjin_manager.h"

#include "platform/bridge/consent_guard.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/sdk/sdk_settings.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrTenjinManager>;

struct Consent : ConsentGuard {};

}  // namespace

// The value given, not a fixed yes: a user's "no" must reach the service.
void ZrTenjinManager::SetUserConsent(bool isConsentAvailable) {
  Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
  AppState<Consent>().Specify();
}

void ZrTenjinManager::Initialize() {
  if (!AppState<Consent>().MayInitialize()) return;
  Plugin::CallStatic(METHOD_INIT, {ZrTenjinSettings::Instance().apiKey});
}

void ZrTenjinManager::LogEvent(const std::string& eventName, const PluginText& value) {
  // A null value and an empty one both take the call without a parameter.
  if (!value || value->empty()) {
    Plugin::CallStatic(METHOD_LOG_EVENT, {eventName});
  } else {
    Plugin::CallStatic(METHOD_LOG_EVENT_WITH_PARAM, {eventName, value});
  }
}

}  // namespace holdout
