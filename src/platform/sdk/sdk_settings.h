#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/scriptable_singleton.h"
#include "platform/packaging/android_build_settings.h"

namespace holdout {

// The keys and ids of the outside services. All are shipped empty.

struct ZrAppsflyerSettings : AndroidSdkSettings, ScriptableSingleton<ZrAppsflyerSettings> {
  static void Describe(Fields<ZrAppsflyerSettings>& fields);
  ZrAppsflyerSettings();

  std::string devKey;
  bool enableDebug = false;
  std::string appID;
};

struct ZrFacebookSettings : AndroidSdkSettings, ScriptableSingleton<ZrFacebookSettings> {
  static void Describe(Fields<ZrFacebookSettings>& fields);
  ZrFacebookSettings();

  std::string URLScheme() const { return "fb" + appID; }
  bool LinkFrameworks() const { return linkFrameworks; }

  std::string appID;
  std::string displayName;
  std::string clientToken;
  bool linkFrameworks = false;
};

/// One default of the remote configuration.
struct DefaultValueStruct {
  static void Describe(Fields<DefaultValueStruct>& fields);

  std::string key;
  std::string value;
  std::string description;  ///< For whoever edits the list; never sent.
};

struct ZrFirebaseSettings : AndroidSdkSettings, ScriptableSingleton<ZrFirebaseSettings> {
  static void Describe(Fields<ZrFirebaseSettings>& fields);
  ZrFirebaseSettings();

  static std::string BunldeID();

  int64_t cacheExpiration = 3600;  ///< Seconds.
  std::vector<DefaultValueStruct> defaultValues;
  std::string appID;
  std::string gcmSenderID;
  std::string apiKey;
  std::string clientID;
};

struct ZrTapdaqSettings : AndroidSdkSettings, ScriptableSingleton<ZrTapdaqSettings> {
  static void Describe(Fields<ZrTapdaqSettings>& fields);
  ZrTapdaqSettings();

  /// Logs an error when it is empty.
  const std::string& PlacementTag() const;
  const std::string& SchemePrefix() const { return schemePrefix; }
  const std::string& DeepLinkName() const { return deepLinkName; }
  /// The studio's other applications, then the additional ones.
  std::vector<std::string> QueriesSchemes() const;
  /// This application's own scheme, then the additional ones.
  std::vector<std::string> URLSchemes() const;

  std::string appID;
  std::string key;
  std::string placementTag;
  bool isPortrait = false;
  bool enableTestMode = false;
  std::string schemePrefix;
  std::string deepLinkName;
  std::vector<std::string> additionalURLSchemes;
  std::vector<std::string> additionalQueriesSchemes;
  std::vector<std::string> queriesSchemes;
};

struct ZrTenjinSettings : AndroidSdkSettings, ScriptableSingleton<ZrTenjinSettings> {
  static void Describe(Fields<ZrTenjinSettings>& fields);
  ZrTenjinSettings();

  std::string apiKey;
};

}  // namespace holdout
