/*
 * Ties the names of the consent settings to their members, on top of those of AndroidSdkSettings,
 * and tells whether this is a debug build. That one answer picks both the key and the server
 * address, so a development key goes with the development server.
 */
#include "platform/privacy/zr_privacy_settings.h"

#include "engine/application.h"
#include "engine/content/fields.h"

namespace holdout {

ZrPrivacySettings::ZrPrivacySettings()
    : AndroidSdkSettings("compile consentLibrary", "maven { url platformRepository }") {}

void ZrPrivacySettings::Describe(Fields<ZrPrivacySettings>& fields) {
  // The base's fields are added by this call; without it they would be missing from the
  // description.
  AndroidSdkSettings::Describe(fields);
  fields.Add("appID", &ZrPrivacySettings::appID);
  fields.Add("developmentSecretKey", &ZrPrivacySettings::developmentSecretKey);
  fields.Add("productionSecretKey", &ZrPrivacySettings::productionSecretKey);
  fields.Add("developmentServerUri", &ZrPrivacySettings::developmentServerUri);
  fields.Add("productionServerUri", &ZrPrivacySettings::productionServerUri);
  fields.Add("termsOfUseUri", &ZrPrivacySettings::termsOfUseUri);
  fields.Add("secondsForSendDataOnServer", &ZrPrivacySettings::secondsForSendDataOnServer);
  fields.Add("publisherID", &ZrPrivacySettings::publisherID);
  fields.Add("maxSecondsBeforeEeaLocationResponse",
             &ZrPrivacySettings::maxSecondsBeforeEeaLocationResponse);
  fields.Add("additionalDelayBeforeFirstGDPRPopup",
             &ZrPrivacySettings::additionalDelayBeforeFirstGDPRPopup);
}

bool ZrPrivacySettings::IsDebugBuild() { return Application::Current().IsDebug(); }

}  // namespace holdout
