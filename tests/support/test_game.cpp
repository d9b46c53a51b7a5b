/*
 * Wraps the driver so that a test can search its whole log and is failed by errors it did not
 * announce. Logging is hooked up before the driver starts, and the errors are judged in the
 * destructor, after the game has quit.
 */
#include "support/test_game.h"

#include <algorithm>
#include <set>

namespace holdout {
namespace {

// Adds to `log` before passing the line on to any listener already in the options. The shared
// pointer keeps the log alive for as long as the listener is.
DriverOptions LoggingTo(std::shared_ptr<std::vector<std::string>> log, DriverOptions options) {
  options.onLog = [log, next = options.onLog](LogLevel level, std::string_view text) {
    log->emplace_back(text);
    if (next) next(level, text);
  };
  return options;
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
  return std::ranges::any_of(lines,
                             [text](const auto& line) { return line.find(text) != line.npos; });
}

}  // namespace

TestGame::TestGame(DriverOptions options)
    : TestGame(std::move(options), std::make_shared<Lines>()) {}

// The base class is built before any member, so the log is made by the other constructor and
// handed in; lines from the driver's start would otherwise have nowhere to go.
TestGame::TestGame(DriverOptions options, std::shared_ptr<Lines> log)
    : Driver(LoggingTo(log, std::move(options))), log(log) {}

TestGame::~TestGame() {
  Quit();
  // A set, so an error logged many times is reported once.
  std::set<std::string> unexpected(Errors().begin(), Errors().end());
  for (const std::string& text : expectedErrors) {
    // Searches all the errors, not just those left over, so two expected texts may be met by the
    // same error.
    if (!AnyContains(Errors(), text)) ADD_FAILURE() << "No error was logged with: " << text;
    std::erase_if(unexpected,
                  [&text](const auto& error) { return error.find(text) != error.npos; });
  }
  for (const std::string& error : unexpected) ADD_FAILURE() << "Unexpected error: " << error;
}

bool TestGame::HasLogged(std::string_view text) const { return AnyContains(*log, text); }

SceneObject& TestGame::Place(std::string_view path, Vec3 position) {
  const SceneObject& source = Content::Template(path);
  // The given position replaces the template's own, but its rotation is kept.
  return Instantiate(source, position, source.LocalRotation());
}

SceneObject& TestGame::Make(std::string_view json, SceneObject* parent) {
  return Instantiate(Content::TemplateFromText(json), parent);
}

DriverOptions EmptyScene(std::function<void(TypeRegistry&)> registerTypes) {
  DriverOptions options{.scene = ""};
  if (!registerTypes) return options;
  options.configure = [registerTypes](ApplicationConfig& config) {
    // Wraps the function already in the configuration, so the game's types are registered before
    // the test's.
    config.registerTypes = [registerTypes, game = config.registerTypes](TypeRegistry& types) {
      game(types);
      registerTypes(types);
    };
  };
  return options;
}

}  // namespace holdout
