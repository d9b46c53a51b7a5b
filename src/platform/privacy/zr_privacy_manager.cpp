/*
 * Runs the consent flow, from the start to the callback that lets the game go on. Initialize
 * fetches the advertising id, checks the user's status on the server and then lets CheckWhatToShow
 * pick a way: the deletion notice, the stored consent, or a location check that may lead to the
 * terms popup and then the consent popup. TriggerInitCallback ends the flow by telling the
 * services, switching analytics on and calling back. The steps share their progress through
 * PrivacyPrefs. The advertising id and the popup buttons come back through OnMainLoop, whose gate
 * OnCreate opens and OnDestroy closes.
 */
#include "platform/privacy/zr_privacy_manager.h"

#include <algorithm>

#include "engine/system/device.h"
#include "platform/ads/zr_iron_source_manager.h"
#include "platform/analytics/omni_analytics.h"
#include "platform/bridge/zr_activity.h"
#include "platform/connectivity/zr_internet_reachability_manager.h"
#include "platform/privacy/privacy_prefs.h"
#include "platform/privacy/zr_eea_location_manager.h"
#include "platform/privacy/zr_privacy_settings.h"
#include "platform/sdk/zr_appsflyer_manager.h"
#include "platform/sdk/zr_facebook_manager.h"
#include "platform/sdk/zr_firebase_manager.h"
#include "platform/sdk/zr_tapdaq_manager.h"
#include "platform/sdk/zr_tenjin_manager.h"

namespace holdout {
namespace {

using ButtonIndex = ZrAndroidButtonOnPopup::ButtonIndex;

/// Seconds for which the start of the game waits for the user-data server.
constexpr float kUserStatusPatience = 0.5f;
constexpr float kShortestPopupDelay = 0.1f;
/// Of each popup counter, what one start sends.
constexpr int kMostPopupEventsAtOnce = 20;

constexpr char kPopupTitle[] = "Important";
constexpr char kTermsMessage[] =
    "By choosing ACCEPT, I agree with the Terms of Use and Privacy Policy.";
constexpr char kConsentMessage[] =
    "Tap ACCEPT to get better experience in the game and receive personalized ads. When you tap "
    "ACCEPT, you let our ad partners to reach you with personalized ads, delivering high quality "
    "content that is relevant to you, and process your data for this purpose. Such processing "
    "should help to ensure the quality of relevant titles and improve experience of users.  Check "
    "out our privacy policy to know who our ad partners are and what kind of data they process. "
    "You must be at least 16 years old to ACCEPT.";
constexpr char kDeletionTitle[] = "Data removal";
constexpr char kDeletionMessage[] =
    "Your data is being deleted. Please reinstall the game to start from the very beginning.";

struct Events {
  Event<> onFirstPopupReadyToShow;
  Event<> onPersonalDataDeletingDetect;
};

bool IsReachable() {
  return DevicePlugin::Current().Reachability() != NetworkReachability::NotReachable;
}

void ShowPopup(const std::string& title, const std::string& message,
               const std::vector<ZrAndroidButtonOnPopup>& buttons) {
  ZrActivity::ShowPopup(title, message, /*isCancelable=*/false, buttons,
                        /*isBoldAcceptButton=*/true);
}

/// Of all the copies of the result, only the first to be called runs the step.
std::function<void()> OnlyOnce(std::function<void()> step) {
  // The step sits in shared storage, so copies of the returned function empty the same slot. It is
  // taken out before it runs, so a step that calls the result again does not run twice. An empty
  // step is skipped.
  return [pending = std::make_shared<std::function<void()>>(std::move(step))] {
    if (const auto step = std::exchange(*pending, {})) step();
  };
}

}  // namespace

template <class Function>
auto ZrPrivacyManager::OnMainLoop(Function function) const {
  // The gate is held by a shared pointer, so a late call from a plugin still finds it after the
  // manager is gone. The values are copied because the posted function runs after the caller has
  // returned.
  return [gate = mainLoop, function](const auto&... values) {
    gate->Post([function, values...] { function(values...); });
  };
}

Event<>& ZrPrivacyManager::OnFirstGDPRPopupReadyToShow() {
  return AppState<Events>().onFirstPopupReadyToShow;
}

Event<>& ZrPrivacyManager::OnPersonalDataDeletingDetect() {
  return AppState<Events>().onPersonalDataDeletingDetect;
}

void ZrPrivacyManager::DisableOmniAnalyticsOnLoad() { OmniAnalytics::SetEnabled(false); }

void ZrPrivacyManager::SetUserConsent(bool isConsentAvailable) {
  ZrAppsflyerManager::SetUserConsent(isConsentAvailable);
  ZrFirebaseManager::SetUserConsent(isConsentAvailable);
  ZrTenjinManager::SetUserConsent(isConsentAvailable);
  ZrFacebookManager::SetUserConsent(isConsentAvailable);
  ZrTapdaqManager::SetUserConsent(isConsentAvailable);
  ZrIronSourceManager::SetUserConsent(isConsentAvailable);
}

void ZrPrivacyManager::Initialize(std::function<void(PrivacyPluginResponse)> callback) {
  initCallback = std::move(callback);
  FetchAdvertisingId([this] { CheckWhatToShow(); });
}

void ZrPrivacyManager::GetTermsAndPolicyURI(std::function<void(bool, const PluginText&)> callback) {
  const std::string& page = ZrPrivacySettings::Instance().termsOfUseUri;
  // A user without an id gets the general address at once. Otherwise a token is needed, and a
  // failed request reports false with no address.
  if (PrivacyPrefs::kUserId.Get().empty()) return callback(true, page);
  server.RequestTermsToken([callback, page](const std::optional<std::string>& token) {
    if (!token) return callback(false, std::nullopt);
    const char* suffix = ZrPrivacySettings::IsDebugBuild() ? "&dev=true" : "";
    callback(true, page + "?token=" + Http::Escape(*token) + suffix);
  });
}

bool ZrPrivacyManager::IsPrivacyButtonAvailable() const {
  return PrivacyPrefs::kWasPrivacyPopupsShown.Get();
}

void ZrPrivacyManager::SetIdfa(const PluginText& value) {
  if (value) server.SetIdfa(*value);
}

void ZrPrivacyManager::OnCreate() {
  SingletonScenelet::OnCreate();
  mainLoop->Open(*this);
  // Firebase may have been initialised before this object existed, and the event subscribed to
  // below may already be past, so the present state is read as well.
  isFirebaseAnalyticsInitialized = ZrFirebaseManager::IsInitialized();
  ZrInternetReachabilityManager::OnInternetReachabilityChanged().Subscribe(
      this, &ZrPrivacyManager::HandleReachability);
  ZrFirebaseManager::OnInitialize().Subscribe(this, &ZrPrivacyManager::HandleFirebaseInitialized);
}

void ZrPrivacyManager::OnDestroy() {
  mainLoop->Close();
  SingletonScenelet::OnDestroy();
}

void ZrPrivacyManager::OnFocus(bool focused) {
  // The flag is taken only when focus is gained, since a loss of focus ends the test early. Taking
  // it also clears it, so one visit to the terms page brings back one popup.
  if (!focused || !std::exchange(isNeedShowFirstSystemPopupOnGameFocus, false)) return;
  ScheduleTermsPopup();
  FetchAdvertisingId({});
}

void ZrPrivacyManager::OnPause(bool paused) {
  if (paused) return;
  CheckAdvertisingId();
  const Step deleteIfAsked = [this] {
    if (PrivacyPrefs::kWasPersonalDataDeleted.Get()) DeletePersonalData();
  };
  // There is no time limit here: the step is to see the server's fresh status, and the start of
  // the game does not wait for it. Without a user id it runs at once on the stored flag.
  CheckUserStatus(deleteIfAsked, /*isTimeLimited=*/false);
}

void ZrPrivacyManager::FetchAdvertisingId(Step followUp) {
  DevicePlugin::Current().RequestAdvertisingIdentifier(
      OnMainLoop([this, followUp](const AdvertisingIdentifier& answer) {
        if (answer.isTrackingEnabled) SetIdfa(answer.id);
        CheckUserStatus(followUp, /*isTimeLimited=*/true);
      }));
}

void ZrPrivacyManager::CheckAdvertisingId() {
  DevicePlugin::Current().RequestAdvertisingIdentifier(
      OnMainLoop([this](const AdvertisingIdentifier& answer) {
        if (!answer.isTrackingEnabled) return;
        SetIdfa(answer.id);
        server.SendIdfa();
      }));
}

void ZrPrivacyManager::CheckUserStatus(Step followUp, bool isTimeLimited) {
  const Step goOn = OnlyOnce(std::move(followUp));
  if (PrivacyPrefs::kUserId.Get().empty()) return goOn();
  // The timer and the answer race for the same goOn. If the answer takes 0.8 seconds, the step has
  // already run at 0.5 with the stored preferences; the late status is still applied, but the step
  // is not repeated.
  if (isTimeLimited) mainLoop->Post(goOn, kUserStatusPatience);
  server.RequestUserStatus([this, goOn](const auto& status) {
    if (status) ApplyUserStatus(*status);
    goOn();
  });
}

void ZrPrivacyManager::ApplyUserStatus(const CheckUserStateResponseMessage& status) {
  // Nothing in this flow sets the flag back, and the wipe keeps the flags, so later starts lead to
  // the deletion notice again.
  if (status.userStatus != "ACTIVE") PrivacyPrefs::kWasPersonalDataDeleted.Set(true);
  if (status.targeting == PrivacyPrefs::kIsUserConsentAvailable.Get()) return;
  PrivacyPrefs::kIsUserConsentAvailable.Set(status.targeting);
  SetUserConsent(status.targeting);
}

void ZrPrivacyManager::CheckWhatToShow() {
  if (PrivacyPrefs::kWasPersonalDataDeleted.Get()) return DeletePersonalData();
  if (PrivacyPrefs::kWasPrivacyPopupsShown.Get()) {
    TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable,
                        PrivacyPrefs::kIsUserConsentAvailable.Get());
    // The agreement carries the idfa itself, so a separate idfa check is needed only once the
    // agreement is on the server.
    if (PrivacyPrefs::kWasIdfaSavedOnServer.Get()) return CheckAdvertisingId();
    if (IsReachable()) server.SendAgreement();
    return;
  }
  if (!IsReachable()) return DecideByLocation(PrivacyPrefs::kIsLastPositionInEurope.Get());
  ZrEeaLocationManager::RequestIsEeaLocation([self = Ref(this)](bool isEEALocation) {
    PrivacyPrefs::kIsLastPositionInEurope.Set(isEEALocation);
    if (self) self->DecideByLocation(isEEALocation);
  });
}

void ZrPrivacyManager::DecideByLocation(bool isEEALocation) {
  if (isEEALocation) return ScheduleTermsPopup();
  // The popups stay marked as not shown, so the next start decides by location again.
  TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, true);
}

void ZrPrivacyManager::ScheduleTermsPopup() {
  OnFirstGDPRPopupReadyToShow()();
  const float delay = ZrPrivacySettings::Instance().additionalDelayBeforeFirstGDPRPopup;
  // The setting defaults to -1, so max(-1, 0.1) gives a delay of 0.1 seconds.
  mainLoop->Post([this] { ShowTermsPopup(); }, std::max(delay, kShortestPopupDelay));
}

void ZrPrivacyManager::ShowTermsPopup() {
  PrivacyPrefs::kTermsShow.Raise();
  const Step accept = [this] {
    PrivacyPrefs::kTermsAccept.Raise();
    ShowConsentPopup();
  };
  ShowPopup(kPopupTitle, kTermsMessage,
            {{"Terms of Use", OnMainLoop([this] { OpenTerms(); }), ButtonIndex::Neutral},
             {"ACCEPT", OnMainLoop(accept), ButtonIndex::Positive}});
}

void ZrPrivacyManager::OpenTerms() {
  PrivacyPrefs::kTermsDetails.Raise();
  isNeedShowFirstSystemPopupOnGameFocus =
      Device::OpenUrl(ZrPrivacySettings::Instance().termsOfUseUri);
  // With no browser to come back from, the focus that brings the popup back would never come.
  if (!isNeedShowFirstSystemPopupOnGameFocus) ScheduleTermsPopup();
}

void ZrPrivacyManager::ShowConsentPopup() {
  PrivacyPrefs::kConsentShow.Raise();
  ShowPopup(kPopupTitle, kConsentMessage,
            {{"Deny", OnMainLoop([this] { TakeConsentAnswer(false); }), ButtonIndex::Neutral},
             {"ACCEPT", OnMainLoop([this] { TakeConsentAnswer(true); }), ButtonIndex::Positive}});
}

void ZrPrivacyManager::TakeConsentAnswer(bool accept) {
  (accept ? PrivacyPrefs::kConsentAccept : PrivacyPrefs::kConsentDeny).Raise();
  // The answer is stored before SendAgreement, because PostAgreement reads the consent from the
  // preferences. Offline, nothing is sent now, and HandleReachability sends it once the connection
  // is back.
  PrivacyPrefs::kWasPrivacyPopupsShown.Set(true);
  PrivacyPrefs::kIsUserConsentAvailable.Set(accept);
  if (IsReachable()) server.SendAgreement();
  TriggerInitCallback(PrivacyPluginResponse::AppInitializationAvailable, accept);
}

void ZrPrivacyManager::TriggerInitCallback(PrivacyPluginResponse response, bool consent) {
  SetUserConsent(consent);
  OmniAnalytics::SetEnabled(true);
  // SendFirebaseId ignores an empty id, so a null can be passed on as one. PostFirebaseId drops
  // the id while there is no user id, so on a first run it may go out only at a later start.
  ZrFirebaseManager::FetchInstanceId(
      OnMainLoop([this](const PluginText& id) { server.SendFirebaseId(id.value_or("")); }));
  SendStartPopupsAnalytics();
  // A copy is called, so the callback may call Initialize and replace initCallback without
  // destroying the function that is running.
  if (const auto callback = initCallback) callback(response);
}

// initCallback is not called, so a start that ends here does not go on. The notice has no buttons
// and cannot be cancelled. Its event bypasses the counters, which the wipe has just removed.
void ZrPrivacyManager::DeletePersonalData() {
  PrivacyPrefs::DeleteEverythingElse();
  SendPopupEvent("deleted_data_popup_show");
  ShowPopup(kDeletionTitle, kDeletionMessage, {});
  OnPersonalDataDeletingDetect()();
}

void ZrPrivacyManager::HandleReachability(NetworkReachability reachability) {
  if (reachability == NetworkReachability::NotReachable) return;
  if (PrivacyPrefs::kWasPrivacyPopupsShown.Get()) server.SendAgreement();
}

void ZrPrivacyManager::HandleFirebaseInitialized() {
  isFirebaseAnalyticsInitialized = true;
  SendStartPopupsAnalytics();
}

void ZrPrivacyManager::SendStartPopupsAnalytics() {
  if (!isFirebaseAnalyticsInitialized) return;
  // A counter holds the events not sent yet. One damaged into millions would hold the start up for
  // minutes, so a start sends a few and leaves the rest for the next.
  for (const auto& [key] : PrivacyPrefs::kCounters) {
    // A stored 50 sends 20 and keeps 30; a negative count is taken as 0 and written back as 0.
    const int stored = std::max(CustomPlayerPrefs::GetInt(key), 0);
    const int now = std::min(stored, kMostPopupEventsAtOnce);
    for (int sent = 0; sent < now; ++sent) SendPopupEvent(std::string(key));
    CustomPlayerPrefs::SetInt(key, stored - now);
  }
}

void ZrPrivacyManager::SendPopupEvent(const std::string& name) const {
  OmniAnalytics::CustomEvent(name);
  if (isFirebaseAnalyticsInitialized) ZrFirebaseManager::LogEvent(name);
}

}  // namespace holdout
