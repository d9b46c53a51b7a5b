#pragma once

#include <memory>
#include <span>

#include "engine/math/math.h"
#include "platform/device/zr_splash_settings.h"

namespace holdout {

class SpriteRenderer;
class Texture;

/// Picks the loading-screen image that suits the screen, and scales it to cover it.
class ZrSplashManager {
 public:
  struct SplashData {
    std::shared_ptr<Texture> texture;
    bool needRotate = false;
    float pixelsPerMeter = 0;  ///< The texture's pixels for each of the screen's.
    Vec2 newResolution{0, 0};
  };

  /// Empty when the settings list no image, or its file is missing.
  static SplashData GetSplashData(bool isUseLandscapeOrientation);
  /// Sorts the list by how near each shape is to the screen's. An empty list gives an empty info.
  static SplashInfo GetBestFitSplashScreen(Vec2 screenSize, std::span<SplashInfo> infosArray);
  static float CompareAspectRatio(float screenAspectRation, const SplashInfo& info);
  /// The smallest or the largest image. An empty list gives an empty info.
  static SplashInfo GetBoundaryInfo(bool isGetMin, std::span<const SplashInfo> infosArray);
  static void UnloadTexture(SpriteRenderer* sprite);
};

}  // namespace holdout
