/*
 * Names the fields of the splash settings, and reduces an image's size to one number for its
 * shape.
 */
#include "platform/device/zr_splash_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void SplashInfo::Describe(Fields<SplashInfo>& fields) {
  fields.Add("splashName", &SplashInfo::splashName);
  fields.Add("width", &SplashInfo::width);
  fields.Add("height", &SplashInfo::height);
}

float SplashInfo::AspectRatio() const {
  // Turning the image makes no difference: 1125 by 2436 and 2436 by 1125 both give about 2.17. A
  // short side of zero or less gives 0 instead of dividing by it.
  const int shortSide = std::min(width, height);
  return shortSide > 0 ? static_cast<float>(std::max(width, height)) / shortSide : 0;
}

void ZrSplashSettings::Describe(Fields<ZrSplashSettings>& fields) {
  fields.Add("splashNames", &ZrSplashSettings::splashNames);
  fields.Add("additionalScreens", &ZrSplashSettings::additionalScreens);
  fields.Add("splashInfos", &ZrSplashSettings::splashInfos);
}

}  // namespace holdout
