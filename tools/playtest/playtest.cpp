/*
 * Runs the playtest tool: it reads the command line, then goes one of three ways, random play, a
 * script or a series of measured matches. Each way builds a driver from the same options, writes
 * its results to standard output and ends in Finish, which turns logged errors into a failure. The
 * log goes to standard error, so it does not mix with the results.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "app/command_line.h"
#include "playtest/benchmark.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace holdout {
namespace {

/// Prints the log; a complaint that comes every frame is shown only the first few times.
class LogPrinter {
 public:
  explicit LogPrinter(bool verbose) : verbose(verbose) {}

  void operator()(LogLevel level, std::string_view text) {
    // The order of the tests matters: a verbose printer counts nothing, and info lines are dropped
    // before they are counted. A warning that comes five times is printed three times, as the
    // fourth raises its count to 4. Lines are compared by their exact text, so one with a changing
    // number in it counts as new.
    if (!verbose && (level == LogLevel::Info || ++timesSeen[std::string(text)] > kMostRepeats))
      return;
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    fmt::print(stderr, "{}{}\n", prefix, text);
  }

 private:
  static constexpr int kMostRepeats = 3;

  bool verbose;
  std::map<std::string, int> timesSeen;
};

int Finish(Driver& driver) {
  // Quits before looking at the errors, so that those logged on the way out count as well.
  driver.Quit();
  if (driver.Errors().empty()) return 0;
  throw DriverError(fmt::format("errors logged: {}", driver.Errors().size()));
}

int Benchmark(DriverOptions options, std::uint64_t matches, BenchmarkOptions benchmark) {
  Driver driver(std::move(options));
  // Each match in a game started afresh, so that its seed alone plays it again.
  for (std::uint64_t played = 0; played < matches; ++played, ++benchmark.seed) {
    // The first match uses the game the driver has just begun with this same seed. With seed 5 and
    // three matches, the seeds are 5, 6 and 7.
    if (played > 0) driver.StartOver(benchmark.seed);
    std::cout << PlayBenchmarkMatch(driver, benchmark).ToJson() << std::endl;
  }
  return Finish(driver);
}

int PlayLikeAMonkey(DriverOptions options, std::uint64_t minutes) {
  // Read before the options are moved from; the game and the monkey both start from this number.
  const std::uint64_t seed = options.game.seed;
  Driver driver(std::move(options));
  Monkey monkey(driver, seed);
  std::cout << monkey.Play(static_cast<double>(minutes) * 60).ToJson() << std::endl;
  return Finish(driver);
}

int Playtest(DriverOptions options, const std::string& scriptName) {
  const bool isPiped = scriptName == "-";
  std::ifstream file;
  if (!isPiped) {
    std::error_code ignored;
    // On some systems a folder opens like a file and fails only at the first read, so it is ruled
    // out beforehand.
    if (std::filesystem::is_directory(scriptName, ignored)) {
      throw DriverError(scriptName + " is a folder, not a script");
    }
    file.open(scriptName);
  }
  if (!isPiped && !file) throw DriverError("cannot read " + scriptName);

  Driver driver(std::move(options));
  std::istream& script = isPiped ? std::cin : file;
  RunScript(driver, script, std::cout);
  // Reading stops in the same way at the end and at a read error; only the stream's bad state
  // tells them apart.
  if (script.bad()) throw DriverError("cannot read " + scriptName);
  return Finish(driver);
}

/// A folder as given, taken from where the tool was started.
std::string ContentFolder(const std::string& given) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(given, ignored)) {
    throw DriverError("--content: there is no folder " + given);
  }
  return std::filesystem::absolute(given, ignored).string();
}

}  // namespace

int RunPlaytest(int argc, const char* const* argv) {
  DriverOptions options;
  std::string script;
  std::string scene;
  std::string extraContent;
  bool verbose = false;
  std::uint64_t matches = 0;
  std::uint64_t bots = 0;
  bool render = false;
  bool breakdown = false;
  std::uint64_t monkeyMinutes = 0;
  CommandLine commandLine("holdout-playtest", "Plays Holdout from a script; see docs/playtest.md.",
                          options.game);
  commandLine.AddOption("--seed", options.game.seed, "Seed of all randomness (1)");
  commandLine.AddOption("--scene", scene, "Another scene than the game's first");
  commandLine.AddOption("--content", extraContent, "A folder to look in before content/");
  commandLine.AddFlag("--verbose", verbose, "Show the whole log");
  commandLine.AddOption("--matches", matches, "Instead of a script: play and measure this many");
  commandLine.AddOption("--bots", bots, "With --matches: how many bots are alive at once");
  commandLine.AddFlag("--render", render, "With --matches: also measure the drawing");
  commandLine.AddFlag("--breakdown", breakdown,
                      "With --render: where the busiest frames' draws and triangles went");
  commandLine.AddOption("--monkey", monkeyMinutes,
                        "Instead of a script: random input for this many minutes of game time");
  commandLine.AddOption("SCRIPT", script, "A file, or - for standard input");
  return commandLine.Run(argc, argv, [&] {
    if (!scene.empty()) options.scene = scene;
    if (!extraContent.empty()) extraContent = ContentFolder(extraContent);
    options.configure = [&](ApplicationConfig& config) {
      auto& folders = config.contentFolders;
      if (!extraContent.empty()) folders.insert(folders.begin(), extraContent);
    };
    options.onLog = LogPrinter(verbose);
    if (monkeyMinutes > 0) return PlayLikeAMonkey(options, monkeyMinutes);
    // The two sides are equal when both a script and matches are given, or neither. Random play
    // has returned by now, so it needs neither.
    if (script.empty() == (matches == 0)) throw DriverError("give a SCRIPT or --matches");
    if (matches == 0) return Playtest(options, script);
    // A breakdown needs the drawing measured, so --breakdown alone turns that on too.
    return Benchmark(options, matches,
                     {options.game.seed, static_cast<int>(bots), render || breakdown, breakdown});
  });
}

}  // namespace holdout
