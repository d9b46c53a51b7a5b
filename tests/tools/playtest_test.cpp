/*
 * Runs the playtest command line inside the test process through `RunPlaytest` and checks its exit
 * code, error text and JSON output. `Playtest` builds the argument array and captures both
 * streams, and `Matches` parses the captured output line by line. One test feeds it arguments and
 * files that it must refuse; the other checks that a match of a longer run can be repeated from
 * its seed alone.
 */
#include "playtest/playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"

namespace holdout {
namespace {

struct Outcome {
  int code = 0;
  std::string error;
  std::string output;
};

Outcome Playtest(std::vector<std::string> arguments) {
  // Stands where a program finds its own name, so the first real argument sits at index 1.
  arguments.insert(arguments.begin(), "holdout-playtest");
  std::vector<const char*> argv;
  // The pointers lead into `arguments`, which must stay unchanged until `RunPlaytest` returns.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = RunPlaytest(static_cast<int>(argv.size()), argv.data());
  std::string error = ::testing::internal::GetCapturedStderr();
  return {code, std::move(error), ::testing::internal::GetCapturedStdout()};
}

/// The JSON lines of a benchmark run.
std::vector<nlohmann::json> Matches(const Outcome& outcome) {
  std::vector<nlohmann::json> matches;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) matches.push_back(nlohmann::json::parse(line));
  return matches;
}

TEST(PlaytestCommandLine, RefusesWhatItCannotRunWithOneClearLine) {
  const TemporaryFolder folder;
  const std::string script = (folder.Path() / "menu.txt").string();
  Files::Write(script, "wait 0\n");
  const std::string missing = (folder.Path() / "missing").string();
  const TemporaryFolder mod;
  const std::string palette = (mod.Path() / "settings/palette.json").string();
  Files::Write(palette, R"({ "grass": oops })");
  // Each case pairs arguments with a part of the expected error. 18446744073709551616 is 2^64, one
  // more than an unsigned 64-bit number can hold.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--matches", "-1"}, "--matches"},
      {{"--seed", "-1", script}, "--seed"},
      {{"--seed", "18446744073709551616", script}, "expected a whole number from 0 to"},
      {{"--bots", "-3", "--matches", "1"}, "--bots"},
      {{folder.Path().string()}, "is a folder"},
      {{"--content", missing, script}, "there is no folder"},
      {{"/dev/zero"}, "line 1 is longer than"},
      // The file that is damaged, not the shipped one that it stands in for.
      {{"--content", mod.Path().string(), script}, palette.c_str()},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = Playtest(arguments);
    EXPECT_NE(outcome.code, 0) << message;
    EXPECT_THAT(outcome.error, ::testing::HasSubstr(message));
  }

  // A content folder without a damaged file is accepted, so the last case above fails because of
  // the palette and not because of the option.
  EXPECT_EQ(Playtest({"--content", folder.Path().string(), script}).code, 0);
}

TEST(PlaytestBenchmark, PlaysAMatchOfARunAgainFromTheSeedItGives) {
  const std::vector<nlohmann::json> run = Matches(Playtest({"--seed", "5", "--matches", "2"}));
  ASSERT_EQ(run.size(), 2u);
  // The first match has left the player richer and the clock later.
  const nlohmann::json& second = run[1];
  EXPECT_EQ(second["seed"], 6);

  // Plays seed 6 as the first match of a new run. Equal digests show that nothing carried over
  // from the match before it.
  const std::vector<nlohmann::json> again = Matches(Playtest({"--seed", "6", "--matches", "1"}));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]["digest"], second["digest"]);
  EXPECT_EQ(again[0]["kills"], second["kills"]);
}

}  // namespace
}  // namespace holdout
