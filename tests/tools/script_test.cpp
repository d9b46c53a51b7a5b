/*
 * Feeds short scripts to `RunScript` in a game with an empty scene, and checks the clock, the
 * input state and the messages that result. `Play` returns the text of a `DriverError` in place of
 * the output, so an empty string means that the script ran through and printed nothing.
 */
#include "playtest/script.h"

#include <sstream>

#include "engine/system/time.h"
#include "support/test_game.h"

namespace holdout {
namespace {

std::string Play(TestGame& game, const std::string& text) {
  std::istringstream script(text);
  std::ostringstream output;
  try {
    RunScript(game, script, output);
  } catch (const DriverError& error) {
    return error.what();
  }
  return output.str();
}

TEST(PlaytestScript, DrivesTimeAndInputAndKeepsTheClockOverARestart) {
  TestGame game(EmptyScene());
  EXPECT_EQ(Play(game, "# Walk.\n\n wait 0.5 \nkey W down\npress 10 20 3\nskip 24"), "");
  // 30 frames for the half second and one each for the key and the press; `skip 24` adds none.
  EXPECT_EQ(Time::Frame(), 32);
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::Pointers()[0].id, 3);

  EXPECT_EQ(Play(game, "restart"), "");
  EXPECT_EQ(Time::Frame(), 0);
  // The clock began on 15 June at noon and `skip 24` put it a day on. A restart resets the frame
  // count but not the date.
  EXPECT_EQ(DateTime::UtcNow().ToString(), "2026-06-16 12:00:00");
}

TEST(PlaytestScript, NamesTheLineThatFailed) {
  TestGame game(EmptyScene());
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0\ndance", "line 2 (dance): \"dance\" is not a command"},
      {"wait soon", "is not a time"},
      {"wait -1", "\"-1\" is not a time, 0 s or more"},
      {"until MainMenuScreen -3", "\"-3\" is not a time"},
      {"wait 1 2", "\"2\" is not expected"},
      {"press 1", "an argument is missing"},
      {"key Hyper down", "is not a key"},
      {"until Nobody 0.1", "no \"Nobody\" within 0.1 s"},
      {"click Nothing here", "no widget \"Nothing here\""},
      {"print Nobody.name", "no type"}};
  for (const auto& [script, message] : cases) {
    EXPECT_THAT(Play(game, script), ::testing::HasSubstr(message));
  }
}

}  // namespace
}  // namespace holdout
