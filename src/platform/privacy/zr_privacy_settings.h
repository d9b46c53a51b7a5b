#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "platform/packaging/android_build_settings.h"

namespace holdout {

/// Where the consent flow keeps its records, and how it is timed. Addresses and keys ship empty.
struct ZrPrivacySettings : AndroidSdkSettings, ScriptableSingleton<ZrPrivacySettings> {
  static void Describe(Fields<ZrPrivacySettings>& fields);
  ZrPrivacySettings();

  static bool IsDebugBuild();
  const std::string& SecretKey() const {
    return IsDebugBuild() ? developmentSecretKey : productionSecretKey;
  }
  /// Ends in "/api". Empty when there is no user-data server.
  const std::string& ServerUri() const {
    return IsDebugBuild() ? developmentServerUri : productionServerUri;
  }

  std::string appID;
  std::string developmentSecretKey;
  std::string productionSecretKey;
  std::string developmentServerUri;
  std::string productionServerUri;
  std::string termsOfUseUri;
  float secondsForSendDataOnServer = 10;  ///< Before a failed message is sent again.
  std::optional<std::string> publisherID;
  float maxSecondsBeforeEeaLocationResponse = 2;
  float additionalDelayBeforeFirstGDPRPopup = -1;
};

}  // namespace holdout
