#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/log.h"

namespace holdout {

class AppStates;
class DataFolder;
class DataFolderHooks;
class DevicePlugin;
class HttpTransport;
enum class PreferenceKind;
class TemporaryFolder;
class TypeRegistry;
class WallClock;

/// What the window, the tests and the tools each choose when they start an application.
struct ApplicationConfig {
  /// A file is taken from the first folder that has it. Relative folders are looked for beside
  /// the program and upwards from it.
  std::vector<std::string> contentFolders;
  /// With the variant "keyboard", "hud/input.keyboard.json" is laid over "hud/input.json".
  std::vector<std::string> contentVariants;
  /// Empty starts with an empty scene.
  std::string firstScene;
  /// Adds the game's types to the engine's.
  std::function<void(TypeRegistry&)> registerTypes;
  /// Runs once content can be read, before the first scene is loaded.
  std::function<void()> beforeFirstScene;

  int width = 1280;
  int height = 720;
  bool hasWindow = false;

  std::uint64_t seed = 1;
  /// Empty gives a fresh folder that goes with the application.
  std::string dataFolder;
  /// Null reads and writes the data folder as it is; a test puts a failing or dying disk here.
  std::shared_ptr<DataFolderHooks> dataFolderHooks;
  /// Names a preference in the player's words ("your gold"), for what is told of a damaged
  /// file; nothing for one that the player does not know. Null names none.
  std::function<std::optional<std::string>(std::string_view key)> preferenceWords;
  /// What the game keeps under a preference it knows, so that damage shows even in a folder
  /// without last good copies; nothing for any other key. Null knows none.
  std::function<std::optional<PreferenceKind>(std::string_view key)> preferenceKinds;
  /// Null gives the system's.
  std::shared_ptr<WallClock> clock;
  /// Null gives the real network.
  std::shared_ptr<HttpTransport> httpTransport;
  std::shared_ptr<DevicePlugin> plugin;

  bool debug = false;
  /// The log of a debug run, without its overlays.
  bool debugLog = false;
  LogSink logSink;
};

/// One run of the game: owns the scenes and all state, and takes them through each frame.
/// There is one at a time.
class Application {
 public:
  /// Loads the first scene; throws `ContentError`.
  explicit Application(ApplicationConfig config);
  Application(const Application&) = delete;
  /// Runs the quit, disable and destroy hooks.
  ~Application();

  static Application& Current();
  /// Null outside a run.
  static Application* CurrentIfAny();

  const ApplicationConfig& Config() const { return config; }
  bool IsDebug() const { return config.debug; }
  bool HasDebugLog() const { return config.debug || config.debugLog; }

  /// One frame, `elapsed` real seconds after the last. `draw` is called at the point for drawing.
  void RunFrame(float elapsed, const std::function<void()>& draw = {});

  void SetFocused(bool value);
  void SetPaused(bool value);
  bool IsFocused() const { return focused; }
  bool IsPaused() const { return paused; }

  /// Asks whoever runs the frames to stop after this one.
  void Quit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// True while the quit, disable and destroy hooks of the end of the run are running.
  bool IsShuttingDown() const { return shuttingDown; }

 private:
  void FillInEdges();
  void RunPhysicsSteps();
  void ShutDown();

  ApplicationConfig config;
  std::unique_ptr<TemporaryFolder> temporaryFolder;
  std::unique_ptr<DataFolder> dataFolder;
  std::unique_ptr<AppStates> states;
  double physicsBacklog = 0;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool shuttingDown = false;
};

}  // namespace holdout
