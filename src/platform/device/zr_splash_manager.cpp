/*
 * Picks the loader image that suits the screen best, loads it and works out the scale at which it
 * covers the screen. The choice depends on the sizes listed in `ZrSplashSettings`, which also make
 * up the file names. `UnloadTexture` later takes the image off its renderer and releases it.
 */
#include "platform/device/zr_splash_manager.h"

#include "core/assets/path_utils.h"
#include "core/debug/custom_debug.h"
#include "core/textures/texture_manager.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/assets/texture.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/system/screen.h"

namespace holdout {
namespace {

/// The long side, then the short one.
Vec2 Sides(Vec2 size) { return Vec2(std::max(size.x, size.y), std::min(size.x, size.y)); }

Vec2 SidesOf(const SplashInfo& info) { return Sides(Vec2(info.width, info.height)); }

// An entry of 2048 by 1536 leads to "loader_2048x1536" with the png extension, so the listed size
// must match the file's name exactly.
std::string PathOf(const SplashInfo& info) {
  const std::string folder =
      PathUtils::AppendPathComponent(PathUtils::GetDataRoot(), "Textures/Loader");
  const std::string name = fmt::format("loader_{}x{}", info.width, info.height);
  return PathUtils::AppendPathExtention(
      PathUtils::AppendPathComponent(PathUtils::AppendWWWFilePrefix(folder), name), "png");
}

}  // namespace

ZrSplashManager::SplashData ZrSplashManager::GetSplashData(bool) {
  // This is a reference to the settings' own list, which the search below leaves sorted by
  // closeness of shape.
  auto& infos = ZrSplashSettings::Instance().splashInfos;
  if (infos.empty()) return {};
  const Vec2 screen = Screen::Size();
  // Swapping the sides does not affect the choice, since `Sides` puts the longer first; it shows
  // only in the log.
  const SplashInfo chosen = GetBestFitSplashScreen(Vec2(screen.y, screen.x), infos);
  const auto texture = TextureManager::LoadTexture(PathOf(chosen), /*doMipMaps=*/false);
  if (!texture) return {};

  // The smaller ratio makes the image cover the screen. A 2048 by 1536 texture on a 1024 by 512
  // screen fits 2 and 3 times, so the scale is 2 and the new resolution 1024 by 768.
  const Vec2 fits = texture->Size() / screen;
  const float scale = std::min(fits.x, fits.y);
  return {.texture = texture, .pixelsPerMeter = scale, .newResolution = texture->Size() / scale};
}

SplashInfo ZrSplashManager::GetBestFitSplashScreen(Vec2 screenSize,
                                                   std::span<SplashInfo> infosArray) {
  if (infosArray.empty()) return {};
  const Vec2 sides = Sides(screenSize);
  const float ratio = sides.x / sides.y;
  // The order matters when no shape matches: every image then scores infinity below, and `min`
  // returns the first of equals. For a ratio of 2, an image of 1.75 sorts before one of 1.5 and
  // wins.
  std::ranges::stable_sort(
      infosArray, {}, [ratio](const SplashInfo& info) { return CompareAspectRatio(ratio, info); });

  // Among images of just the screen's shape, the nearest in size; with none, the nearest in shape.
  const SplashInfo choice = std::ranges::min(infosArray, {}, [&](const SplashInfo& info) {
    if (!Approximately(info.AspectRatio(), ratio)) return std::numeric_limits<float>::infinity();
    const Vec2 difference = glm::abs(sides - SidesOf(info));
    return difference.x + difference.y;
  });
  CustomDebug::Log("Loaded splash: {} : ({:.1f}, {:.1f})", choice.splashName, screenSize.x,
                   screenSize.y);
  return choice;
}

float ZrSplashManager::CompareAspectRatio(float screenAspectRation, const SplashInfo& info) {
  return std::abs(screenAspectRation - info.AspectRatio());
}

SplashInfo ZrSplashManager::GetBoundaryInfo(bool isGetMin, std::span<const SplashInfo> infosArray) {
  if (infosArray.empty()) return {};
  // Both sides must be smaller. Of 100 by 300 and 200 by 200 neither is, so whichever comes first
  // stays.
  const auto isSmaller = [](const SplashInfo& one, const SplashInfo& other) {
    return one.width < other.width && one.height < other.height;
  };
  SplashInfo boundary = infosArray.front();
  for (const SplashInfo& info : infosArray) {
    if (isGetMin ? isSmaller(info, boundary) : isSmaller(boundary, info)) boundary = info;
  }
  return boundary;
}

void ZrSplashManager::UnloadTexture(SpriteRenderer* sprite) {
  if (!sprite || !sprite->GetSprite()) return;
  // This shared pointer keeps the texture alive after the sprite is detached, so that it can still
  // be handed to the manager.
  const std::shared_ptr<Texture> texture = sprite->GetSprite()->GetTexture();
  sprite->SetSprite(nullptr);
  TextureManager::UnloadTexture(texture);
}

}  // namespace holdout
