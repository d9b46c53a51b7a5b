#include <gtest/gtest.h>

#include "characters/arena.h"
#include "characters/character_skeleton.h"

namespace holdout {
namespace {

TEST(CharacterHair, SwingsWhileItsWearerWalksAndSettlesHalfASecondAfter) {
  Arena arena;
  // Nightblade wears a scarf; the arena's own fighter does not.
  Character& bot = arena.AddBot(kRight * 4.0f, CharacterType::Nightblade);
  const SceneObject& root = *bot.Skeleton()->Object().Find("Pelvis/Spine/Hair/HairRoot");
  const SceneObject& joint = *root.Find("HairJoint");
  const auto expectAtRest = [&] {
    EXPECT_NEAR(DeltaAngle(0, root.LocalEulerAngles().y), 0, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, root.LocalEulerAngles().z), 90, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, joint.LocalEulerAngles().x), 0, 0.5f);
  };
  arena.Wait(1);
  expectAtRest();

  for (int step = 1; step <= 10; ++step) {
    bot.ResetPosition(bot.Position() + kForward * 0.3f);
    arena.RunFrames(1);
  }
  // A full stride of motion streams the scarf back from 90 to 75 degrees.
  EXPECT_LT(DeltaAngle(0, root.LocalEulerAngles().z), 80);

  arena.Wait(0.6f);
  expectAtRest();
}

TEST(CharacterPointsOfInterest, GlancesAtLootNearbyUntilItsFirstShot) {
  Arena arena;
  Character& player = *arena.player;
  player.RotateToPosition(true, player.Position() + kForward);
  arena.Wait(0.5f);
  const SceneObject& head = *player.Skeleton()->LookBone();
  const auto headTurn = [&] { return Angle(head.LocalRotation(), kNoRotation); };

  // Two to the right and four ahead: atan(2 / 4) off the way it faces.
  arena.Place("loot/ammo", player.Position() + Vec3(2, 0, 4));
  arena.Wait(1.5f);
  EXPECT_NEAR(headTurn(), 26.57f, 1);

  player.Attack(false, {player.Position() + kForward, false});
  arena.Wait(1.5f);
  EXPECT_NEAR(headTurn(), 0, 0.5f);
}

}  // namespace
}  // namespace holdout
