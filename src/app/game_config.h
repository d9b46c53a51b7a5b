#pragma once

#include <cstdint>
#include <string>

#include "engine/application.h"

namespace holdout {

/// What the command line can choose, for the game and for the tools.
struct GameOptions {
  int width = 1280;
  int height = 720;
  std::string controls = "keyboard";  ///< Or "touch"; also the content variant.
  std::string dataFolder;
  std::uint64_t seed = 1;
  bool debug = false;
};

/// The shipped game, on the desktop plugin.
ApplicationConfig MakeGameConfig(const GameOptions& options);

}  // namespace holdout
