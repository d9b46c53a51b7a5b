/*
 * Gives five SDK settings types their Gradle dependency lines and ties field names to members.
 * Each of their constructors hands its lines to AndroidSdkSettings, and their Describe methods add
 * the base's fields before their own. DefaultValueStruct has no such base; it is the element type
 * of the Firebase defaults list. The Tapdaq getters build scheme lists on demand and leave the
 * stored fields unchanged.
 */
#include "platform/sdk/sdk_settings.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "platform/packaging/target_settings.h"

namespace holdout {

// The @aar suffix makes Gradle take that artifact alone, without its transitive dependencies, so
// what it needs has to be listed beside it. The tab keeps the entries apart: adjacent literals
// would otherwise join with nothing between them.
ZrAppsflyerSettings::ZrAppsflyerSettings()
    : AndroidSdkSettings(
          "compile 'com.appsflyer:af-android-sdk:4.8.15@aar'\t"
          "compile 'com.android.installreferrer:installreferrer:1.0'") {}

void ZrAppsflyerSettings::Describe(Fields<ZrAppsflyerSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("devKey", &ZrAppsflyerSettings::devKey);
  fields.Add("enableDebug", &ZrAppsflyerSettings::enableDebug);
  fields.Add("appID", &ZrAppsflyerSettings::appID);
}

// Groovy expands $SUPPORT_V7 only inside double quotes, so these two lines must not be changed to
// single quotes like the first.
ZrFacebookSettings::ZrFacebookSettings()
    : AndroidSdkSettings(
          "compile 'com.facebook.android:facebook-login:4.36.0'\t"
          "compile \"com.android.support:customtabs:$SUPPORT_V7\"\t"
          "compile \"com.android.support:support-fragment:$SUPPORT_V7\"") {}

void ZrFacebookSettings::Describe(Fields<ZrFacebookSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("appID", &ZrFacebookSettings::appID);
  fields.Add("displayName", &ZrFacebookSettings::displayName);
  fields.Add("clientToken", &ZrFacebookSettings::clientToken);
  fields.Add("linkFrameworks", &ZrFacebookSettings::linkFrameworks);
}

void DefaultValueStruct::Describe(Fields<DefaultValueStruct>& fields) {
  fields.Add("key", &DefaultValueStruct::key);
  fields.Add("value", &DefaultValueStruct::value);
  fields.Add("description", &DefaultValueStruct::description);
}

// The second argument is a repository block, apart from the dependency lines. platformRepository
// is unquoted, so Groovy looks it up as a name and the build script must define it.
ZrFirebaseSettings::ZrFirebaseSettings()
    : AndroidSdkSettings(
          "compile \"com.google.firebase:firebase-core:16.0.3\"\t"
          "compile \"com.google.firebase:firebase-config:16.0.0\"",
          "maven { url platformRepository }") {}

void ZrFirebaseSettings::Describe(Fields<ZrFirebaseSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("cacheExpiration", &ZrFirebaseSettings::cacheExpiration);
  fields.Add("defaultValues", &ZrFirebaseSettings::defaultValues);
  fields.Add("appID", &ZrFirebaseSettings::appID);
  fields.Add("gcmSenderID", &ZrFirebaseSettings::gcmSenderID);
  fields.Add("apiKey", &ZrFirebaseSettings::apiKey);
  fields.Add("clientID", &ZrFirebaseSettings::clientID);
}

std::string ZrFirebaseSettings::BunldeID() { return BundlePrefix::BundleID(); }

ZrTapdaqSettings::ZrTapdaqSettings()
    : AndroidSdkSettings("compile 'com.google.code.gson:gson:2.8.2'") {}

void ZrTapdaqSettings::Describe(Fields<ZrTapdaqSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("appID", &ZrTapdaqSettings::appID);
  fields.Add("key", &ZrTapdaqSettings::key);
  fields.Add("placementTag", &ZrTapdaqSettings::placementTag);
  fields.Add("isPortrait", &ZrTapdaqSettings::isPortrait);
  fields.Add("enableTestMode", &ZrTapdaqSettings::enableTestMode);
  fields.Add("schemePrefix", &ZrTapdaqSettings::schemePrefix);
  fields.Add("deepLinkName", &ZrTapdaqSettings::deepLinkName);
  fields.Add("additionalURLSchemes", &ZrTapdaqSettings::additionalURLSchemes);
  fields.Add("additionalQueriesSchemes", &ZrTapdaqSettings::additionalQueriesSchemes);
  fields.Add("queriesSchemes", &ZrTapdaqSettings::queriesSchemes);
}

// An empty tag is logged but still returned, so the caller carries on with it.
const std::string& ZrTapdaqSettings::PlacementTag() const {
  if (placementTag.empty()) CustomDebug::LogError("Placement tag is empty!");
  return placementTag;
}

std::vector<std::string> ZrTapdaqSettings::QueriesSchemes() const {
  std::vector<std::string> schemes = queriesSchemes;
  // Works on a copy and keeps duplicates: {a, b} with additional {b, c} gives {a, b, b, c}.
  schemes.insert(schemes.end(), additionalQueriesSchemes.begin(), additionalQueriesSchemes.end());
  return schemes;
}

std::vector<std::string> ZrTapdaqSettings::URLSchemes() const {
  std::vector<std::string> schemes = additionalURLSchemes;
  // Prefix and name are joined with no separator: "ex" and "game" with additional {"x"} give
  // {"exgame", "x"}. Without a deep link name the prefix alone is not a usable scheme, so it is
  // left out.
  if (!deepLinkName.empty()) schemes.insert(schemes.begin(), schemePrefix + deepLinkName);
  return schemes;
}

// ZrAppsflyerSettings lists the same library. Should the two versions differ, Gradle by default
// picks the higher one for both.
ZrTenjinSettings::ZrTenjinSettings()
    : AndroidSdkSettings("compile 'com.android.installreferrer:installreferrer:1.0'") {}

void ZrTenjinSettings::Describe(Fields<ZrTenjinSettings>& fields) {
  AndroidSdkSettings::Describe(fields);
  fields.Add("apiKey", &ZrTenjinSettings::apiKey);
}

}  // namespace holdout
