/*
 * Moves a real player about an arena through key presses, direct calls to the character and its
 * motion component. The results are read back as positions, angles, speeds and one animator flag
 * after a set number of frames or seconds. Each test builds its own arena, so no factor or
 * unfinished turn carries over to the next.
 */
#include "characters/motion/character_motion.h"

#include "characters/animation/animation_parameters.h"
#include "characters/arena.h"
#include "engine/animation/animator.h"

namespace holdout {
namespace {

TEST(CharacterMotion, StrafesAtFullSpeedInEveryDirection) {
  Arena arena;
  Character& player = *arena.player;
  player.RotateToPosition(true, player.Position() + kForward);

  const std::pair<Key, Vec3> ways[] = {
      {Key::W, kForward}, {Key::D, kRight}, {Key::S, -kForward}, {Key::A, -kRight}};
  for (const auto& [key, direction] : ways) {
    // Measured afresh for each key, so the error of one leg is not added to the next.
    const Vec3 start = player.Position();
    arena.SetKey(key, true);
    arena.Wait(1);
    arena.SetKey(key, false);
    EXPECT_LT(Distance(player.Position(), start + direction * 4.0f), 0.25f);
    EXPECT_LT(Angle(player.Object().Forward(), kForward), 1);
  }
}

TEST(CharacterMotion, SpeedFactorsMultiplyAndWearOff) {
  Arena arena;
  Character& player = *arena.player;

  player.SetIsAiming(true);
  player.SetIsAiming(false);
  EXPECT_NEAR(player.MaxSpeed(), 4.48f, 0.001f);

  // Two freezes of 0.5 multiply to 0.25, taking 4.48 to 1.12. The factor of 1.05 still needed to
  // reach 1.176 comes with the last call.
  player.Freeze(0.5f);
  player.Freeze(0.5f);
  player.ToBatte();
  EXPECT_NEAR(player.MaxSpeed(), 1.176f, 0.001f);

  // Each freeze is taken back by its own factor; the rest has to run out during the wait.
  player.Unfreeze(0.5f);
  player.Unfreeze(0.5f);
  arena.Wait(2.1f);
  EXPECT_NEAR(player.MaxSpeed(), 4.48f, 0.001f);
  EXPECT_FALSE(player.IsVisibleInTrees());
}

TEST(CharacterMotion, ALaterTurnReplacesAnUnfinishedOne) {
  Arena arena;
  CharacterMotion& motion = arena.player->GetCharacterMotion();
  std::string finished;

  motion.RotateTo({0, 170, 0}, [&] { finished += "first"; });
  // Three frames leave the first turn unfinished. Its callback must then never run, or "first"
  // would show up in the string.
  arena.RunFrames(3);
  motion.RotateTo({0, 270, 0}, [&] { finished += "second"; });
  arena.Wait(0.5f);

  EXPECT_EQ(finished, "second");
  EXPECT_NEAR(arena.player->Object().EulerAngles().y, 270, 0.1f);
}

TEST(CharacterMotion, TheGaitTurnsForwardOrBackOnlyBeyondAFifthOfTheWay) {
  Arena arena;
  Character& player = *arena.player;
  CharacterMotion& motion = player.GetCharacterMotion();
  player.Object().SetEulerAngles(kZero);
  motion.SetIsRotating(true);  // The body keeps facing +z, whichever way it walks.

  const struct {
    float forward;
    bool speedPositive;
  } steps[] = {{1, true},      {-0.18f, true}, {-0.22f, false},
               {0.18f, false}, {0.22f, true},  {0, true}};
  // The steps depend on their order, since inside ±0.2 the flag keeps its last value: −0.18 stays
  // true after 1, while 0.18 stays false after −0.22.
  for (const auto& [forward, speedPositive] : steps) {
    // The sideways part keeps the direction at length 1.
    motion.ApplyMoveInteraction(true, {std::sqrt(1 - forward * forward), 0, forward});
    arena.RunFrames(1);
    EXPECT_EQ(player.CurrentAnimator().GetBool(AnimationParameters::SPEED_POSITIVE), speedPositive)
        << forward;
  }
}

}  // namespace
}  // namespace holdout
