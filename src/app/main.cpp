/*
 * Starts the game: main binds the command line to the options, and Run calls Play once parsing
 * succeeds. Play opens the window, settles the options that depend on it, then runs frames until
 * the application asks to quit.
 */
#include <random>

#include "app/command_line.h"
#include "app/game_config.h"
#include "engine/application.h"
#include "engine/render/frame/graphics.h"
#include "engine/system/frame_limiter.h"
#include "engine/system/screen.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/window.h"

namespace holdout {
namespace {

int Play(GameOptions options, bool fullscreen) {
  Window window({.title = "Holdout",
                 .width = options.width,
                 .height = options.height,
                 .fullscreen = fullscreen});
  // The window may get another size than it asked for, so the real pixels replace the options.
  options.width = window.PixelSize().width;
  options.height = window.PixelSize().height;
  // A choice already made wins over what the window detects.
  if (options.controls.empty()) options.controls = window.HasTouchScreen() ? "touch" : "keyboard";
  // Replaces the default of 1, so that matches differ between runs.
  options.seed = std::random_device()();
  if (options.dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath();

  ApplicationConfig config = MakeGameConfig(options);
  config.hasWindow = true;
  Application application(std::move(config));

  FrameLimiter limiter;
  while (!application.IsQuitRequested()) {
    const float elapsed = limiter.WaitForNextFrame(Screen::TargetFrameRate());
    window.PumpEvents();
    // Checked after the wait and the events, so a paused game keeps its pace and still hears its
    // window.
    if (application.IsPaused()) continue;
    application.RunFrame(elapsed, [&window] {
      Graphics::DrawFrame();
      window.Present();
    });
  }
  return 0;
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
  holdout::GameOptions options{.controls = ""};
  bool fullscreen = false;
  holdout::CommandLine commandLine("holdout", "Holdout: be the last one standing.", options);
  commandLine.AddFlag("--fullscreen", fullscreen, "Fill the screen");
  commandLine.AddVersion("Holdout " HOLDOUT_VERSION);
  return commandLine.Run(argc, argv, [&] { return holdout::Play(options, fullscreen); });
}
