/*
 * Checks the names given to bots and that the widgets over their heads are active only for those
 * in view of the player.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "characters/arena.h"
#include "characters/widgets/character_screen_follower.h"

namespace holdout {
namespace {

bool ShowsWidgets(const Character& character) {
  return character.GetCharacterScreenFollower()->HpRoot().IsActive();
}

TEST(CharacterScreenFollower, NamesBotsInTurnAndShowsTheirWidgetsOnlyInView) {
  Arena arena;
  Character& near = arena.AddBot({0, 0, 4});
  Character& far = arena.AddBot({60, 0, 0});
  ASSERT_TRUE(near.GetNickname().starts_with("PLAYER"));
  // "PLAYER" has six characters, so the rest is the number. Its start is not fixed, and only the
  // step of one counts.
  const int number = std::stoi(near.GetNickname().substr(6));
  EXPECT_EQ(far.GetNickname(), fmt::format("PLAYER{}", number + 1));

  arena.Wait(0.2f);
  EXPECT_TRUE(ShowsWidgets(near));
  EXPECT_FALSE(ShowsWidgets(far));

  // Five units away instead of sixty.
  arena.Teleport(far, arena.player->Position() + Vec3(3, 0, 4));
  arena.Wait(0.2f);
  EXPECT_TRUE(ShowsWidgets(far));
}

}  // namespace
}  // namespace holdout
