/*
 * Carries consent, start-up, analytics events and remote configuration between the game and the
 * Firebase plugin. State is shared by the public methods and by the receivers that the plugin
 * calls back. Initialize passes the guard, sends the default values together with a fetch
 * receiver, and then marks the manager as initialized. The fetch result comes separately through
 * RemoteConfigDidFetch, so being initialized does not mean that the configuration has been
 * fetched. Events go out at once and do not check either flag.
 */
#include "platform/sdk/zr_firebase_manager.h"

#include "core/debug/custom_debug.h"
#include "engine/system/number_text.h"
#include "platform/bridge/consent_guard.h"
#include "platform/bridge/text_parameters.h"
#include "platform/bridge/zr_android_java_callback.h"
#include "platform/bridge/zr_android_java_singletone.h"
#include "platform/sdk/sdk_settings.h"

namespace holdout {
namespace {

using Plugin = ZrAndroidJavaSingletone<ZrFirebaseManager>;

struct State {
  ConsentGuard consent;
  bool isInitialized = false;
  bool isRemoteConfigDidFetched = false;
  std::function<void(const PluginText&)> instanceIdCallback;
  Event<> onInitialize;
  Event<RemoteConfigFetchStatus> onRemoteConfigDidFetch;
  Event<const PluginText&> onPredictComplete;
};

void RemoteConfigDidFetch(int remoteConfigStatus) {
  State& state = AppState<State>();
  // Set before the event, so listeners already see it. It is set for every status, Failure and
  // Throttled included: it tells that an answer came, not that it was a good one.
  state.isRemoteConfigDidFetched = true;
  state.onRemoteConfigDidFetch(static_cast<RemoteConfigFetchStatus>(remoteConfigStatus));
}

void InstanceIdReceived(const PluginText& instanceID) {
  // Calls a copy, so a callback that itself calls FetchInstanceId can replace the stored one
  // without destroying the function being run. An empty callback is skipped. The stored one is
  // kept after the call.
  if (const auto callback = AppState<State>().instanceIdCallback) callback(instanceID);
}

// std::visit picks the overload by the type a parameter holds. Texts pass through unchanged, with
// no quotes or escapes added.
struct BareText {
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(double number) const { return NumberText(number); }
  std::string operator()(const std::string& text) const { return text; }
};

/// It looks like JSON but is not: the plugin wants its texts without quotes.
std::string ParameterText(const AnalyticsParameters& parameters) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : parameters) {
    // Only the key is quoted: level = 3 and mode = hard become {"level": 3,"mode": hard}.
    entries.push_back(fmt::format("\"{}\": {}", key, std::visit(BareText(), value)));
  }
  // Doubled braces are fmt's escape for a literal one, so the format is one brace, the entries,
  // one brace. No parameters give {}.
  return fmt::format("{{{}}}", fmt::join(entries, ","));
}

}  // namespace

Event<>& ZrFirebaseManager::OnInitialize() { return AppState<State>().onInitialize; }

Event<RemoteConfigFetchStatus>& ZrFirebaseManager::OnRemoteConfigDidFetch() {
  return AppState<State>().onRemoteConfigDidFetch;
}

Event<const PluginText&>& ZrFirebaseManager::OnPredictComplete() {
  return AppState<State>().onPredictComplete;
}

// The value given, not a fixed yes: a user's "no" must reach the service.
void ZrFirebaseManager::SetUserConsent(bool isConsentAvailable) {
  // The choice goes out before the guard is marked, so the plugin has it before an Initialize that
  // this mark lets through.
  Plugin::CallStatic(METHOD_SET_USER_CONSENT, {isConsentAvailable});
  AppState<State>().consent.Specify();
}

void ZrFirebaseManager::Initialize() {
  if (!AppState<State>().consent.MayInitialize()) return;
  const auto& settings = ZrFirebaseSettings::Instance();
  TextParameters defaults;
  // Only key and value are sent; the description stays behind. Entries keep their order, and
  // repeated keys are not merged.
  for (const auto& entry : settings.defaultValues) defaults.emplace_back(entry.key, entry.value);
  Plugin::CallStatic(
      METHOD_INIT,
      WithParameters({settings.cacheExpiration, false, Receiver(RemoteConfigDidFetch)}, defaults));
  // Comes after the plugin call, so OnInitialize listeners run when the start-up request has
  // already been made. It does not wait for the fetch.
  SetIsInitialized(true);
}

bool ZrFirebaseManager::IsInitialized() { return AppState<State>().isInitialized; }

void ZrFirebaseManager::SetIsInitialized(bool value) {
  // exchange stores the new value and returns the old, so the event fires only on a change from
  // false to true. Setting true twice raises it once; setting false and then true raises it again.
  // The flag is already stored when listeners run.
  const bool wasInitialized = std::exchange(AppState<State>().isInitialized, value);
  if (value && !wasInitialized) OnInitialize()();
}

void ZrFirebaseManager::FetchInstanceId(std::function<void(const PluginText&)> callback) {
  // Stored before the request, so an answer that arrives during the call finds it. An answer to an
  // earlier request also goes to this newer callback.
  AppState<State>().instanceIdCallback = std::move(callback);
  Plugin::CallStatic(METHOD_FETCH_INSTANCE_ID, {Receiver(InstanceIdReceived)});
}

void ZrFirebaseManager::LogEvent(const std::string& name) {
  Plugin::CallStatic(METHOD_LOG_EVENT, {name});
}

void ZrFirebaseManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Plugin::CallStatic(METHOD_LOG_EVENT_PARAMS, {name, ParameterText(parameters)});
}

void ZrFirebaseManager::LogEvent(const std::string& name, int value) {
  Plugin::CallStatic(METHOD_LOG_EVENT_INT, {name, value});
}

void ZrFirebaseManager::SetUserProperty(const std::string& propertyName,
                                        const std::string& propertyValue) {
  Plugin::CallStatic(METHOD_SET_USER_PROPERTY, {propertyName, propertyValue});
}

bool ZrFirebaseManager::IsRemoteConfigDidFetched() {
  return AppState<State>().isRemoteConfigDidFetched;
}

float ZrFirebaseManager::GetRemoteSettingsFloat(const std::string& key) {
  // The getters ask the plugin on each call and keep nothing here, nor do they check that a fetch
  // has finished. A caller that needs fetched values should look at IsRemoteConfigDidFetched
  // first.
  return Plugin::CallStatic<float>(METHOD_FETCH_FLOAT, {key});
}

int ZrFirebaseManager::GetRemoteSettingsInt(const std::string& key) {
  return Plugin::CallStatic<int>(METHOD_FETCH_INT, {key});
}

bool ZrFirebaseManager::GetRemoteSettingsBool(const std::string& key) {
  return Plugin::CallStatic<bool>(METHOD_FETCH_BOOL, {key});
}

PluginText ZrFirebaseManager::GetRemoteSettingsString(const std::string& key) {
  return Plugin::CallStatic<PluginText>(METHOD_FETCH_STRING, {key});
}

void ZrFirebaseManager::PredictComplete(const PluginText& predictOutput) {
  CustomDebug::Log("====Predict Compleate");
  // Passes the output on as it came, so listeners must allow for a null text.
  OnPredictComplete()(predictOutput);
}

}  // namespace holdout
