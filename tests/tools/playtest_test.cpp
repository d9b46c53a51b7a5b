#include "playtest/playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"

namespace holdout {
namespace {

struct Outcome {
  int code = 0;
  std::string error;
};

Outcome Playtest(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "holdout-playtest");
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  ::testing::internal::CaptureStderr();
  const int code = RunPlaytest(static_cast<int>(argv.size()), argv.data());
  return {code, ::testing::internal::GetCapturedStderr()};
}

TEST(PlaytestCommandLine, RefusesWhatItCannotRunWithOneClearLine) {
  const TemporaryFolder folder;
  const std::string script = (folder.Path() / "menu.txt").string();
  Files::Write(script, "wait 0\n");
  const std::string missing = (folder.Path() / "missing").string();
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--matches", "-1"}, "--matches"},
      {{"--seed", "-1", script}, "--seed"},
      {{"--bots", "-3", "--matches", "1"}, "--bots"},
      {{folder.Path().string()}, "is a folder"},
      {{"--content", missing, script}, "there is no folder"},
      {{"/dev/zero"}, "line 1 is longer than"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = Playtest(arguments);
    EXPECT_NE(outcome.code, 0) << message;
    EXPECT_THAT(outcome.error, ::testing::HasSubstr(message));
  }

  EXPECT_EQ(Playtest({"--content", folder.Path().string(), script}).code, 0);
}

}  // namespace
}  // namespace holdout
