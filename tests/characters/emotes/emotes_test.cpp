/*
 * Checks dances, the emoji bubble over the head and sprayed graffity, each started through the
 * player as in a match. The bubble tests read the scale of one scene object at chosen moments, so
 * they depend on exact waits counted from the spawn. One of them replaces the shared settings with
 * a simpler curve to tell apart the two times that govern growth.
 */
#include "characters/arena.h"
#include "characters/emotes/character_dance.h"
#include "characters/emotes/character_graffity.h"
#include "characters/emotes/emodji_and_graffity_settings.h"
#include "characters/emotes/graffity_cleaner.h"
#include "characters/emotes/image_spawners.h"
#include "characters/widgets/character_screen_follower.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

TEST(Emotes, WalkingEndsAChosenDanceButNotAForcedOne) {
  Arena arena;
  Character& player = *arena.player;
  player.TryToDance(DanceType::Tidy);
  arena.Wait(0.5f);
  EXPECT_EQ(player.CurrentAnimator().StateName(), "Tidy");

  // W stays down to the end of the test, so the chosen dance is refused, while the forced one
  // below starts anyway and holds the player still.
  arena.SetKey(Key::W, true);
  arena.Wait(0.5f);
  player.TryToDance(DanceType::Hype);
  EXPECT_FALSE(player.Info().IsDancing());

  player.GetComponent<CharacterForcedDance>()->StartDance();
  arena.Wait(0.5f);
  EXPECT_TRUE(player.Info().IsLocked());
  EXPECT_FALSE(player.Info().IsMoving());
}

TEST(Emotes, ABubbleGrowsAlongItsCurveOverTheLongerOfItsTwoTimes) {
  Arena arena;
  Character& player = *arena.player;
  const SceneObject& bubble = player.GetCharacterScreenFollower()->Emoji().Object();
  player.SpawnEmodji(SpawnImageType::Smiling);

  // The shipped bubble grows for 0.5 s along a curve spread over 2 s, whose keys give 1.25 at
  // 0.08 and 0.92 at 0.14: so the overshoot comes at 0.16 s and the dip at 0.28 s.
  const struct {
    int frames;
    float scale;
  } moments[] = {{10, 1.25f}, {7, 0.92f}, {30, 1}};
  // The frame counts add up: 10, 17 and 47 frames at 60 a second are about 0.17, 0.28 and 0.78
  // seconds, the last of them after growth has ended.
  for (const auto& [frames, scale] : moments) {
    arena.RunFrames(frames);
    EXPECT_NEAR(bubble.LocalScale().x, scale, 0.03f) << frames;
  }
}

TEST(Emotes, ABubbleGrowsOnlyForItsVisibleTimeAndThenHoldsItsSize) {
  Arena arena;
  // A curve that rises all the way, so that the moment growth stops shows.
  *Content::Load<EmodjiAndGraffitySettings>("characters/emotes") =
      FromData<EmodjiAndGraffitySettings>(DataNode::Parse(
          R"({ "visibleTime": 0.5, "showTime": 2, "hideTime": 0.5, "showCurve": [[0, 0], [1, 1]],
             "baseGraffityMaterial": "ground_mark" })"));
  Character& player = *arena.player;
  const SceneObject& bubble = player.GetCharacterScreenFollower()->Emoji().Object();
  player.SpawnEmodji(SpawnImageType::Smiling);

  const struct {
    float seconds;
    float scale;
  } moments[] = {{0.25f, 0.125f}, {0.5f, 0.25f}, {1.5f, 0.25f}, {2.4f, 0.25f}};
  float waited = 0;
  for (const auto& [seconds, scale] : moments) {
    // The moments are counted from the spawn, so only the part not yet waited is added.
    arena.Wait(seconds - waited);
    waited = seconds;
    EXPECT_NEAR(bubble.LocalScale().x, scale, 0.01f) << seconds;
  }
}

TEST(Emotes, ABubbleGoesAwayByItselfAndASecondSprayMovesTheFirst) {
  Arena arena;
  Character& player = *arena.player;
  const SceneObject& bubble = player.GetCharacterScreenFollower()->Emoji().Object();
  player.SpawnEmodji(SpawnImageType::Smiling);
  arena.Wait(2.9f);
  EXPECT_TRUE(bubble.IsActiveSelf());
  // The bubble's whole life ends between 2.9 and 3.1 seconds.
  arena.Wait(0.2f);
  EXPECT_FALSE(bubble.IsActiveSelf());

  player.SpawnGraffity(SpawnImageType::Swords);
  // Held across the second spray: the same object must turn up at the new place, so a player has
  // one graffity at a time.
  const SceneObject& graffity = *player.GetComponent<CharacterGraffity>()->Graffity();
  player.ResetPosition(Arena::kCenter + kRight * 9.0f);
  player.SpawnGraffity(SpawnImageType::Chain);
  EXPECT_EQ(graffity.Position(), player.Position());

  GraffityCleaner::Instance().CleanGraffities();
  EXPECT_FALSE(graffity.IsActive());
}

}  // namespace
}  // namespace holdout
