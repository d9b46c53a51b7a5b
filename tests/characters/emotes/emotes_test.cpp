#include "characters/arena.h"
#include "characters/emotes/character_dance.h"
#include "characters/emotes/character_graffity.h"
#include "characters/emotes/graffity_cleaner.h"
#include "characters/emotes/image_spawners.h"
#include "characters/widgets/character_screen_follower.h"
#include "engine/animation/animator.h"

namespace holdout {
namespace {

TEST(Emotes, WalkingEndsAChosenDanceButNotAForcedOne) {
  Arena arena;
  Character& player = *arena.player;
  player.TryToDance(DanceType::Tidy);
  arena.Wait(0.5f);
  EXPECT_EQ(player.CurrentAnimator().StateName(), "Tidy");

  arena.SetKey(Key::W, true);
  arena.Wait(0.5f);
  player.TryToDance(DanceType::Hype);
  EXPECT_FALSE(player.Info().IsDancing());

  player.GetComponent<CharacterForcedDance>()->StartDance();
  arena.Wait(0.5f);
  EXPECT_TRUE(player.Info().IsLocked());
  EXPECT_FALSE(player.Info().IsMoving());
}

TEST(Emotes, ABubbleGoesAwayByItselfAndASecondSprayMovesTheFirst) {
  Arena arena;
  Character& player = *arena.player;
  const SceneObject& bubble = player.GetCharacterScreenFollower()->Emoji().Object();
  player.SpawnEmodji(SpawnImageType::Smiling);
  arena.Wait(2.9f);
  EXPECT_TRUE(bubble.IsActiveSelf());
  arena.Wait(0.2f);
  EXPECT_FALSE(bubble.IsActiveSelf());

  player.SpawnGraffity(SpawnImageType::Swords);
  const SceneObject& graffity = *player.GetComponent<CharacterGraffity>()->Graffity();
  player.ResetPosition(Arena::kCenter + kRight * 9.0f);
  player.SpawnGraffity(SpawnImageType::Chain);
  EXPECT_EQ(graffity.Position(), player.Position());

  GraffityCleaner::Instance().CleanGraffities();
  EXPECT_FALSE(graffity.IsActive());
}

}  // namespace
}  // namespace holdout
