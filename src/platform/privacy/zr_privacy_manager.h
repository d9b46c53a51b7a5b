#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singletons/singleton_scenelet.h"
#include "engine/system/device_plugin.h"
#include "platform/bridge/main_loop_gate.h"
#include "platform/privacy/user_data_server.h"

namespace holdout {

enum class PrivacyPluginResponse { None = 0, AppInitializationAvailable = 1 };

/// Owns the user's consent: relays it to every service, and can ask for it with two popups whose
/// outcome is kept on the user-data server.
class ZrPrivacyManager final : public SingletonScenelet<ZrPrivacyManager> {
 public:
  /// Raised just before the terms popup is scheduled.
  static Event<>& OnFirstGDPRPopupReadyToShow();
  /// Raised once the preferences of a user whose data was deleted have been wiped.
  static Event<>& OnPersonalDataDeletingDetect();

  /// Before the first scene: the engine's analytics stay off until the flow has been through.
  static void DisableOmniAnalyticsOnLoad();

  /// Tells every service. None of them starts before it has been told.
  void SetUserConsent(bool isConsentAvailable);
  /// Starts the flow; `callback` is called when the game may go on.
  void Initialize(std::function<void(PrivacyPluginResponse)> callback);
  /// The address of this user's own terms page.
  void GetTermsAndPolicyURI(std::function<void(bool success, const PluginText& address)> callback);

  bool IsPrivacyButtonAvailable() const;
  const std::string& Idfa() const { return server.Idfa(); }
  /// A null is ignored.
  void SetIdfa(const PluginText& value);

 private:
  using Step = std::function<void()>;

  void OnCreate() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

  void FetchAdvertisingId(Step followUp);
  void CheckAdvertisingId();
  void CheckUserStatus(Step followUp, bool isTimeLimited);
  void ApplyUserStatus(const CheckUserStateResponseMessage& status);
  void CheckWhatToShow();
  void DecideByLocation(bool isEEALocation);
  void ScheduleTermsPopup();
  void ShowTermsPopup();
  void OpenTerms();
  void ShowConsentPopup();
  void TakeConsentAnswer(bool accept);
  void TriggerInitCallback(PrivacyPluginResponse response, bool consent);
  void DeletePersonalData();
  void HandleReachability(NetworkReachability reachability);
  void HandleFirebaseInitialized();
  void SendStartPopupsAnalytics();
  void SendPopupEvent(const std::string& name) const;

  /// The same function, callable from any thread: it runs on the next tick, if we are still here.
  template <class Function>
  auto OnMainLoop(Function function) const;

  UserDataServer server;
  std::shared_ptr<MainLoopGate> mainLoop = std::make_shared<MainLoopGate>();
  std::function<void(PrivacyPluginResponse)> initCallback;
  bool isNeedShowFirstSystemPopupOnGameFocus = false;
  bool isFirebaseAnalyticsInitialized = false;
};

}  // namespace holdout
