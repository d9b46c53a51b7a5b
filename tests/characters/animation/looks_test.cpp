#include <gtest/gtest.h>

#include "bots/brain/ai_controller.h"
#include "characters/air/character_air_controller.h"
#include "characters/arena.h"
#include "characters/character_skeleton.h"
#include "engine/content/content.h"
#include "match/room/local_room.h"

namespace holdout {
namespace {

/// Nightblade wears a scarf; the fighter of the arena does not.
Character& AddScarfWearer(Arena& arena, Vec3 position) {
  Character& bot = Instantiate(Content::Template<Character>("characters/character"), position,
                               kNoRotation, &Arena::Room().CharactersRoot());
  bot.Initialize(CharacterType::Nightblade, true, Character::LocationType::Location);
  bot.GetComponent<AIController>()->SetEnabled(false);
  bot.GetCharacterAirController().SetCurrentStage(CharacterAirController::Stage::SpawnedOnLand);
  arena.RunFrames(3);
  return bot;
}

TEST(CharacterHair, SwingsWhileItsWearerWalksAndSettlesHalfASecondAfter) {
  Arena arena;
  Character& bot = AddScarfWearer(arena, arena.player->Position() + kRight * 4.0f);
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
