/*
 * Checks that good options reach GameOptions and that each bad one is refused with a single line
 * on stderr.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

int Parse(std::vector<const char*> arguments, GameOptions& options) {
  // The arguments are laid out as `main` gets them, with the program's name first. The callback
  // returns 0, so another result means that the options were refused.
  arguments.insert(arguments.begin(), "holdout");
  return CommandLine("holdout", "", options)
      .Run(static_cast<int>(arguments.size()), arguments.data(), [] { return 0; });
}

TEST(CommandLine, TakesGoodOptionsAndRefusesBadOnesInOneLine) {
  GameOptions options;
  EXPECT_EQ(Parse({"--size", "800x600", "--controls", "touch"}, options), 0);
  EXPECT_EQ(options.width, 800);
  EXPECT_EQ(options.height, 600);
  EXPECT_EQ(options.controls, "touch");

  for (const char* bad :
       {"--size=800", "--size=0x600", "--size=axb", "--controls=wheel", "--fly"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Parse({bad}, options), 0) << bad;
    EXPECT_EQ(std::ranges::count(::testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
  }
}

}  // namespace
}  // namespace holdout
