/*
 * Feeds pointer events straight to the input controller and reads the magazine to see when a shot
 * was fired. One test covers a quick tap, the other a finger held down with a weapon that fires
 * and one that is thrown.
 */
#include "characters/arena.h"
#include "characters/health/character_health.h"
#include "combat/magazines/i_magazine_case.h"
#include "combat/weapons/weapon.h"
#include "gui/input/input_handlers_controller.h"

namespace holdout {
namespace {

constexpr auto kAim = InputHandlerType::Interaction;

TEST(AimStick, ATapFiresOnceAfterTheTurnToTheLastDrag) {
  Arena arena;
  Character& bot = arena.AddBot({-5, 0, 0});
  IMagazineCase& magazine = *arena.Arm(WeaponType::Revolver).GetMagazineCase();
  arena.Wait(1);
  const int loaded = magazine.CurrentAmmoAmount();

  arena.Controls().OnPointerUp(kAim, {kForward, true});  // Pressed before the landing.
  arena.Controls().OnPointerDown(kAim, {kForward, true});
  // The drag points left, where the bot stands, and the release points right: the bot being hurt
  // shows that the last drag decides the aim.
  arena.Controls().OnPointerDrag(kAim, {-kRight, true});
  arena.Controls().OnPointerUp(kAim, {kRight, true});
  // Nothing is fired at the moment of release, because the player has to turn first.
  EXPECT_EQ(magazine.CurrentAmmoAmount(), loaded);

  arena.Wait(0.8f);
  EXPECT_EQ(magazine.CurrentAmmoAmount(), loaded - 1);
  EXPECT_LT(bot.GetCharacterHealth().CurrentHealth(), 100);
  EXPECT_FALSE(arena.player->IsAiming());
}

TEST(AimStick, HeldFireStartsAfterTheDelayUnlessTheWeaponIsThrown) {
  for (const auto& [type, firesWhileHeld] :
       {std::pair{WeaponType::Revolver, true}, std::pair{WeaponType::Grenade, false}}) {
    Arena arena;
    IMagazineCase& magazine = *arena.Arm(type).GetMagazineCase();
    arena.Wait(1);
    const int loaded = magazine.CurrentAmmoAmount();

    // Passes a point in the world with false, where the tap above passes a direction with true.
    arena.Controls().OnPointerDown(kAim, {arena.player->Position() + kRight * 5.0f, false});
    arena.Wait(0.15f);
    EXPECT_EQ(magazine.CurrentAmmoAmount(), loaded);
    // By 0.75 seconds in all the revolver has fired, while the grenade is still kept for the
    // release.
    arena.Wait(0.6f);
    EXPECT_EQ(magazine.CurrentAmmoAmount() < loaded, firesWhileHeld);
  }
}

}  // namespace
}  // namespace holdout
