/*
 * Checks that the animation event ShowBazookaAmmo, called by its name with a number, switches the
 * SpareRocket object on for 1 and off again for 0, without a frame in between.
 */
#include "characters/animation/character_animations_events_handler.h"

#include "characters/arena.h"

namespace holdout {
namespace {

TEST(CharacterAnimationsEventsHandler, AClipShowsTheSpareRocketWithAnyIndexButNought) {
  Arena arena;
  auto& events = *arena.player->GetComponent<CharacterAnimationsEventsHandler>();
  const SceneObject& rocket = *arena.player->Object().FindDescendant("SpareRocket");

  ASSERT_TRUE(events.Call("ShowBazookaAmmo", 1));
  EXPECT_TRUE(rocket.IsActiveSelf());
  events.Call("ShowBazookaAmmo", 0);
  EXPECT_FALSE(rocket.IsActiveSelf());
}

}  // namespace
}  // namespace holdout
