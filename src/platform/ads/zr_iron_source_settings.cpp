/*
 * Registers the ad settings by name, so that they can be filled from data, and gives the Android
 * build its lines for the network's library.
 */
#include "platform/ads/zr_iron_source_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void IronSourceBannerSettings::Describe(Fields<IronSourceBannerSettings>& fields) {
  fields.Add("size", &IronSourceBannerSettings::size);
  fields.Add("position", &IronSourceBannerSettings::position);
}

// The base gets two Gradle lines, a dependency and the repository to find it in.
ZrIronSourceSettings::ZrIronSourceSettings()
    : AndroidSdkSettings("compile adNetworkLibrary", "maven { url adNetworkRepository }") {}

void ZrIronSourceSettings::Describe(Fields<ZrIronSourceSettings>& fields) {
  // The base's fields are registered too, as its own Describe is hidden by this one.
  AndroidSdkSettings::Describe(fields);
  fields.Add("appKey", &ZrIronSourceSettings::appKey);
  fields.Add("checkValidate", &ZrIronSourceSettings::checkValidate);
  fields.Add("excludeFrameworks", &ZrIronSourceSettings::excludeFrameworks);
  fields.Add("linkIronSourceFramework", &ZrIronSourceSettings::linkIronSourceFramework);
  fields.Add("modules", &ZrIronSourceSettings::modules);
  fields.Add("bannerSettings", &ZrIronSourceSettings::bannerSettings);
}

}  // namespace holdout
