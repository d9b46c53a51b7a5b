/*
 * Checks which splash picture is picked for a screen and how large it is drawn. The choice is
 * tested on bare lists of sizes, the drawing with a real picture in a temporary content folder.
 */
#include "core/textures/texture_manager.h"
#include "engine/render/assets/picture.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "platform/device/zr_splash_manager.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(Splash, PrefersTheScreensShapeAndThenItsSize) {
  TestGame game(EmptyScene());
  const auto best = [](std::vector<SplashInfo> infos) {
    return ZrSplashManager::GetBestFitSplashScreen({1080, 1920}, infos).splashName;
  };
  // The screen is 0.5625 wide for its height. "small" and "near" share that shape and "near" is
  // closer in size, while "pad" has 0.75.
  EXPECT_EQ(best({{"pad", 1536, 2048}, {"small", 360, 640}, {"near", 1242, 2208}}), "near");
  // 640 by 1136 gives about 0.563, so shape wins although "pad" is closer in size.
  EXPECT_EQ(best({{"pad", 1536, 2048}, {"phone", 640, 1136}}), "phone");
  EXPECT_EQ(best({}), "");
}

TEST(Splash, IsScaledToCoverTheScreen) {
  const TemporaryFolder folder;
  Files::Write(folder.Path() / "guids", "");  // This is what makes a folder the data root.
  Files::Write(folder.Path() / "Textures/Loader/loader_320x90.png", Picture(320, 90).EncodePng());
  TestGame game({.scene = "", .configure = [&folder](ApplicationConfig& config) {
                   // The folder goes to the front of the list, ahead of the content folders
                   // already there.
                   config.contentFolders.insert(config.contentFolders.begin(), folder.Path());
                 }});
  // The picture file exists, but no splash info names its size yet, so there is no texture.
  EXPECT_FALSE(ZrSplashManager::GetSplashData(true).texture);

  ZrSplashSettings::Instance().splashInfos = {{"wide", 320, 90}};
  // Both sides grow by the same factor of 8: 320 becomes 2560 and 90 becomes 720.
  EXPECT_EQ(ZrSplashManager::GetSplashData(true).newResolution, Vec2(2560, 720));
}

}  // namespace
}  // namespace holdout
