/*
 * Holds the list of loading images with their sizes, as one shared settings object, and a table of
 * fixed screen sizes. The shape of an image is computed from its two sides on request and is not
 * stored.
 */
#pragma once

#include <string>
#include <vector>

#include "core/singletons/scriptable_singleton.h"

namespace holdout {

template <class T>
class Fields;

/// One loading-screen image, Textures/Loader/loader_<width>x<height>.png.
struct SplashInfo {
  static void Describe(Fields<SplashInfo>& fields);

  /// The long side over the short one.
  float AspectRatio() const;

  std::string splashName;
  // Until both sides are set above zero, the aspect ratio is 0.
  int width = 0;
  int height = 0;
};

struct ZrSplashSettings : ScriptableSingleton<ZrSplashSettings> {
  static void Describe(Fields<ZrSplashSettings>& fields);

  std::vector<std::string> splashNames;
  bool additionalScreens = false;
  std::vector<SplashInfo> splashInfos;
};

/// The screens that loading images are drawn for, upright.
struct SplashScreenDimensions {
  struct Size {
    int width;
    int height;
  };

  static constexpr Size iPhone4S{640, 960};
  static constexpr Size iPhone5S{640, 1136};
  static constexpr Size iPhone6S{750, 1334};
  static constexpr Size iPhone6SPlus{1080, 1920};
  // The same shape as the size above: 1920 / 1080 and 2208 / 1242 are both about 1.78, so an
  // aspect ratio alone can't tell the two apart. The two iPad sizes likewise share 1.33.
  static constexpr Size iPhone6SPlusAlt{1242, 2208};
  static constexpr Size iPhoneX{1125, 2436};
  static constexpr Size iPhoneXsMax{1242, 2688};
  static constexpr Size iPad{768, 1024};
  static constexpr Size iPadRetina{1536, 2048};
};

}  // namespace holdout
