/*
 * Checks when an effect calls back and when it goes back to its pool, for a one-shot and for a
 * loop.
 */
#include "characters/effects/vfx.h"

#include "support/test_game.h"

namespace holdout {
namespace {

TEST(VFX, AOneShotCallsBackAtOnceAndAgainWhenItReturnsToItsPool) {
  TestGame game(EmptyScene());
  const VFX& prefab = Content::Template<VFX>("effects/characters/leaves");
  int calls = 0;

  VFX& effect = VFX::Play(prefab, nullptr, [&](VFX&) { ++calls; });
  EXPECT_EQ(calls, 1);
  game.Wait(2);

  EXPECT_EQ(calls, 2);
  // Getting the same object from the pool proves that the effect was returned and not destroyed.
  EXPECT_EQ(&VFX::Pop(prefab, nullptr), &effect);
}

TEST(VFX, ALoopEndsOnlyAfterItIsStopped) {
  TestGame game(EmptyScene());
  int calls = 0;
  VFX& effect = VFX::Play(Content::Template<VFX>("effects/characters/water"), nullptr,
                          [&](VFX&) { ++calls; });
  game.Wait(5);
  effect.Stop();
  game.RunFrames(2);
  // Stop alone does not end the loop: the callback comes later, when the object is also switched
  // off.
  EXPECT_EQ(calls, 0);

  game.Wait(1.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(effect.Object().IsActive());
}

}  // namespace
}  // namespace holdout
