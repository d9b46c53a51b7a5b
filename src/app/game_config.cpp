#include "app/game_config.h"

#include "app/register_types.h"

namespace holdout {

ApplicationConfig MakeGameConfig(const GameOptions& options) {
  ApplicationConfig config;
  config.contentFolders = {"content"};
  config.contentVariants = {options.controls};
  config.firstScene = "main";
  config.registerTypes = RegisterGameTypes;
  config.width = options.width;
  config.height = options.height;
  config.seed = options.seed;
  config.dataFolder = options.dataFolder;
  config.debug = options.debug;
  return config;
}

}  // namespace holdout
