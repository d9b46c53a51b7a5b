#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_config.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/system/calendar/wall_clock.h"

namespace holdout {

class Autoplayer;
class Picture;
class Window;

/// A command could not be carried out.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How the driver starts the game.
struct DriverOptions {
  /// Without a data folder, a fresh one lasts as long as the driver.
  GameOptions game;
  /// Another scene than the game's first; "" is an empty one.
  std::optional<std::string> scene;
  /// Has the last word on the configuration, at each start.
  std::function<void(ApplicationConfig&)> configure;
  /// Gets every line of the log.
  LogSink onLog;
};

/// Runs the real game without a display, a sixtieth of a second at a time, and plays it as a person
/// would. Points are pixels of the picture, from its top left corner.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameTime = 1.0f / kFramesPerSecond;
  static constexpr float kDefaultPatience = 30;

  struct Widget {
    std::string path;
    Rect rectangle;
    std::string text;
    /// Something under the finger would take a tap there.
    bool isTappable = false;
  };

  /// Loads the first scene and runs no frame yet.
  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  ~Driver();

  // Time

  void RunFrames(int count = 1);
  void Wait(float seconds);
  /// Runs frames until the condition holds; false when it did not within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kDefaultPatience);
  /// Waits for an active object or component type of that name, or throws.
  void Until(std::string_view name, float seconds = kDefaultPatience);
  /// Moves with the frames, from noon UTC on 15 June 2026.
  ManualClock& Clock() { return *clock; }
  void SkipHours(double hours) { clock->Advance(TimeSpan::FromHours(hours)); }

  // Input. Each call runs the frame in which the game sees it.

  /// The widget with that name, end of path ("Shop/Close") or text. Throws when none is visible, or
  /// something else covers it.
  void Click(std::string_view name);
  void Click(Vec2 point);
  void Press(Vec2 point, int pointer = kMousePointer);
  void Move(Vec2 point, int pointer = kMousePointer);
  void Release(int pointer = kMousePointer);
  void SetKey(Key key, bool isDown);
  void Type(std::string_view text);
  /// As a window that is switched away from and back, or a phone's home button.
  void SetFocused(bool focused);
  /// As a window dragged to another shape, or a phone turned.
  void Resize(int width, int height);

  /// "Type.Handler", on each such component of an active object. The handler may draw.
  void Call(std::string_view handler);

  /// While it is on, the autoplayer plays the human's part of any match. It needs the keyboard
  /// controls, and ends with the run. Its own randomness starts from `seed`, or else from the
  /// run's.
  void SetAutoplay(bool on, std::optional<std::uint64_t> seed = std::nullopt);
  bool CanAutoplay() const { return options.game.controls == "keyboard"; }

  // Looking

  /// Whether there is an active object or component type of that name.
  bool Has(std::string_view name) const;
  /// What is visible, back to front.
  std::vector<Widget> Widgets() const;
  /// "Type.field", or "Type" for all its fields: one line for each such component on an active
  /// object.
  std::vector<std::string> Print(std::string_view field) const;
  /// The processor time that the game took for the last frame.
  double LastFrameMs() const { return lastFrameMs; }
  /// Draws the frame as a window would, and waits for it.
  void Draw();
  Picture Capture();
  void Shot(const std::string& file);
  /// Writes an active object and what is below it to a file, as a template.
  void Save(std::string_view object, const std::string& file) const;

  // The run

  /// Ends the run as closing the window would. `Restart` begins the next.
  void Quit();
  void Restart();
  /// Restarts as if the driver were made anew with that seed: the data folder holds again what it
  /// held then, and the clock is back at noon.
  void StartOver(std::uint64_t seed);
  bool IsRunning() const { return application != nullptr; }
  const std::string& DataFolderPath() const { return options.game.dataFolder; }
  /// Every error logged since the driver was made.
  const std::vector<std::string>& Errors() const { return errors; }

 private:
  void Record(LogLevel level, std::string_view text);
  void RequireRunning() const;
  /// There is nothing to see or to click before these.
  void RunFirstFrames();
  void PrepareToDraw();

  DriverOptions options;
  std::vector<std::string> errors;
  std::shared_ptr<ManualClock> clock;
  std::unique_ptr<TemporaryFolder> freshFolder;
  /// What the data folder held when the driver was made, by the path within it, if it could all
  /// be read.
  std::optional<std::map<std::filesystem::path, std::string>> startingFiles;
  std::unique_ptr<Window> offscreenWindow;
  std::unique_ptr<Application> application;
  std::unique_ptr<Autoplayer> autoplayer;
  double lastFrameMs = 0;
};

}  // namespace holdout
