#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/game_config.h"

namespace CLI {
class App;
}

namespace holdout {

/// The options that the game and its tools share, and the way they all report failure.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description, GameOptions& options);
  ~CommandLine();

  void AddFlag(const std::string& name, bool& value, const std::string& help);
  void AddOption(const std::string& name, std::string& value, const std::string& help);
  void AddOption(const std::string& name, std::uint64_t& value, const std::string& help);
  void AddVersion(const std::string& version);

  /// Parses, runs `program` and gives the exit code. A bad option or an exception is one line on
  /// standard error and a code other than 0.
  int Run(int argc, const char* const* argv, const std::function<int()>& program);

 private:
  std::unique_ptr<CLI::App> parser;
};

}  // namespace holdout
