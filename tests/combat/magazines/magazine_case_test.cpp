/*
 * Takes magazines through reloads that finish, break off or run out of reserve, counting the
 * rounds in the weapon together with those in reserve so that none can vanish or appear. Reloads
 * run on game time, so the waits are chosen to end before or after one is done.
 */
#include "characters/animation/animation_parameters.h"
#include "combat/firing_range.h"
#include "engine/animation/animator.h"

namespace holdout {
namespace {

TEST(MagazineCase, ReloadsWhatItLacksAsFarAsTheReserveGoes) {
  FiringRange range;
  IMagazineCase& drum = *range.PickUp(WeaponType::Revolver, 13).GetMagazineCase();
  const auto rounds = [&] {
    return std::pair(drum.CurrentAmmoAmount(), range.Reserve(WeaponType::Revolver));
  };
  EXPECT_EQ(rounds(), std::pair(6, 7));

  // A pause in the shooting tops it up.
  drum.DecreaseAmmoByValue(3);
  range.PullTrigger();
  range.Wait(3.9f);
  EXPECT_FALSE(drum.IsReloading());
  range.Wait(1.9f);
  // 6 less 3 and the shot leaves 2, so 4 come out of the reserve of 7.
  EXPECT_EQ(rounds(), std::pair(6, 3));

  // The last round starts a reload, which more pulls of the trigger do not restart.
  drum.DecreaseAmmoByValue(5);
  range.PullTrigger();
  range.Wait(1);
  range.PullTrigger();
  EXPECT_EQ(rounds(), std::pair(0, 3));
  // This makes 1.7 seconds since the first pull. A reload begun again by the second pull would
  // still be running, since the first had not finished after a full second.
  range.Wait(0.7f);
  EXPECT_EQ(rounds(), std::pair(3, 0));
}

TEST(MagazineCase, FiringOrPuttingTheWeaponAwayBreaksOffAReloadAndLosesNothing) {
  FiringRange range;
  IMagazineCase& drum = *range.PickUp(WeaponType::Revolver, 12).GetMagazineCase();
  drum.DecreaseAmmoByValue(2);

  drum.StartReload();
  range.Wait(1);
  range.PullTrigger();
  EXPECT_FALSE(drum.IsReloading());

  drum.StartReload();
  range.Player().SetCurrentWeapon(nullptr);
  range.Wait(2);
  EXPECT_FALSE(drum.IsReloading());
  // Of 12 rounds, 6 went into the drum; 2 were taken out and 1 fired, and neither broken reload
  // touched the other 6.
  EXPECT_EQ(drum.CurrentAmmoAmount(), 3);
  EXPECT_EQ(range.Reserve(WeaponType::Revolver), 6);

  // Thrown out halfway, the gun is gone, and so must be the reloading pose.
  range.DropWeapons();
  IMagazineCase& clip = *range.PickUp(WeaponType::Uzi, 40).GetMagazineCase();
  clip.DecreaseAmmoByValue(5);
  clip.StartReload();
  range.Wait(0.2f);
  ASSERT_TRUE(range.Player().CurrentAnimator().GetBool(AnimationParameters::RELOADING));
  range.DropWeapons();
  range.Wait(0.1f);
  EXPECT_FALSE(range.Player().CurrentAnimator().GetBool(AnimationParameters::RELOADING));
}

TEST(MagazineCase, TheLastGrenadeLeavesTheHandEmpty) {
  FiringRange range;
  range.PickUp(WeaponType::Grenade, 2);
  range.PullTrigger();
  range.Wait(1);
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), WeaponType::Grenade);
  range.PullTrigger();
  range.Wait(2);
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), WeaponType::None);
}

}  // namespace
}  // namespace holdout
