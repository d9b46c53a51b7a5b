/*
 * Combines the chosen options with the game's fixed content, first scene and callbacks into the
 * config an Application is built from, and gives it a new DesktopPlugin.
 */
#include "app/game_config.h"

#include "app/desktop/desktop_plugin.h"
#include "app/register_types.h"
#include "core/assets/guid_mapper.h"
#include "platform/device/zr_texture_manager.h"
#include "platform/privacy/zr_privacy_manager.h"
#include "progression/save/preference_words.h"

namespace holdout {

ApplicationConfig MakeGameConfig(const GameOptions& options) {
  ApplicationConfig config;
  config.contentFolders = {"content"};
  // Names the content variant, so Play replaces an empty value before it calls this.
  config.contentVariants = {options.controls};
  config.firstScene = "main";
  config.registerTypes = RegisterGameTypes;
  // Only stored here; nothing in it runs while the config is built.
  config.beforeFirstScene = [] {
    GUIDMapper::RuntimeInitialize();
    ZrTextureManager::RuntimeInitialize();
    ZrPrivacyManager::DisableOmniAnalyticsOnLoad();
  };
  config.plugin = std::make_shared<DesktopPlugin>();
  config.preferenceWords = PreferenceWords;
  config.preferenceKinds = PreferenceKindOf;
  config.width = options.width;
  config.height = options.height;
  config.seed = options.seed;
  config.dataFolder = options.dataFolder;
  config.debug = options.debug;
  return config;
}

}  // namespace holdout
