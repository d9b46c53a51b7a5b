/*
 * Runs one long action through its start, first tick, and a stop followed at once by a restart,
 * reading its elapsed time after each step.
 */
#include "characters/motion/character_actions.h"

#include "characters/arena.h"

namespace holdout {
namespace {

TEST(CharacterActions, ANewActionFirstTicksInTheFrameAfterAndAStopOutlastsARestart) {
  Arena arena;
  CharacterActions& actions = arena.player->GetCharacterActions();
  const auto data = std::make_shared<ActionBaseData>();
  data->duration = 10;
  const auto action = std::make_shared<ActionBase>(data);

  actions.RunAction(action, {});
  arena.RunFrames(1);
  EXPECT_EQ(action->ElapsedTime(), 0) << "It joins the list at the end of its first tick";
  arena.RunFrames(1);
  EXPECT_FLOAT_EQ(action->ElapsedTime(), Driver::kFrameTime);

  // Both requests fall between the same two frames, so they are settled together, and the stop
  // wins.
  actions.StopAction(action);
  actions.RunAction(action, {});
  arena.RunFrames(3);
  EXPECT_FLOAT_EQ(action->ElapsedTime(), Driver::kFrameTime) << "Ticked once, then it left";
}

}  // namespace
}  // namespace holdout
