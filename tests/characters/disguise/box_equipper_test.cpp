/*
 * Checks when a disguise goes on, hides its wearer, and is lost. Putting one on is a cast that
 * takes time and reports its result through a callback, and a press on the controls during that
 * time cancels it.
 */
#include "characters/disguise/box_equipper.h"

#include "characters/arena.h"
#include "characters/health/character_health.h"
#include "characters/input/cancel_cast_event_controller.h"
#include "gui/input/input_handlers_controller.h"

namespace holdout {
namespace {

using Result = BoxEquipper::ActivateResult;

TEST(BoxEquipper, APressCancelsTheCastButAReleaseDoesNot) {
  Arena arena;
  BoxEquipper& equipper = arena.player->GetBoxEquipper();
  const CancelCastEventController& hub = *arena.player->GetCancelCastEventController();
  std::vector<Result> results;
  equipper.Activate(BoxType::Box, [&](Result result) { results.push_back(result); });

  arena.Controls().OnPointerUp(InputHandlerType::Motion, {});
  EXPECT_TRUE(results.empty());
  // The hub stays registered for input while the cast runs and is taken off once it ends.
  EXPECT_TRUE(arena.Controls().HasHandler(hub));

  arena.SetKey(Key::W, true);
  arena.Wait(3);
  // Three seconds would have been enough for the cast to finish, so a single Cancelled also shows
  // that no second result follows.
  EXPECT_EQ(results, std::vector{Result::Cancelled});
  EXPECT_EQ(equipper.CurrentBoxType(), BoxType::None);
  EXPECT_FALSE(arena.Controls().HasHandler(hub));
}

TEST(BoxEquipper, EachDisguiseHidesItsWearerAfterAnAttackAndComesOffAtAHit) {
  Arena arena;
  Character& player = *arena.player;
  for (const BoxType type : {BoxType::Box, BoxType::Bush, BoxType::Barrel}) {
    player.GetBoxEquipper().Activate(type, {});
    arena.Wait(2.1f);
    EXPECT_EQ(player.GetBoxEquipper().CurrentBoxType(), type);

    player.Reveal();
    arena.Wait(1.9f);
    EXPECT_TRUE(player.IsVisible());
    // Hiding returns about 2 seconds after Reveal: not yet at 1.9, but by 2.1.
    arena.Wait(0.2f);
    EXPECT_FALSE(player.IsVisible());

    player.GetCharacterHealth().Hit(1, nullptr);
    EXPECT_EQ(player.GetBoxEquipper().CurrentBoxType(), BoxType::None);
    EXPECT_TRUE(player.IsVisible());
  }
}

}  // namespace
}  // namespace holdout
