/*
 * Fires real weapons at dummies, panes and walls, and reads from the damage where each bullet
 * went. Shots start with PullTrigger, which passes no frame, so the Wait after it is what lets the
 * bullet fly.
 */
#include "combat/firing_range.h"
#include "combat/projectiles/directed_bullet.h"

namespace holdout {
namespace {

TEST(Bullets, OnlyARailSlugGoesThroughAFighter) {
  FiringRange range;
  for (const auto& [type, first, second] :
       {std::tuple(WeaponType::AWP, 55, 0), std::tuple(WeaponType::RailGun, 52, 52)}) {
    range.PickUp(type);
    Character& front = range.Dummy({0, 0, 3});
    Character& back = range.Dummy({0, 0, 6});
    range.PullTrigger();
    range.Wait(0.5f);

    EXPECT_NEAR(range.DamageTo(front), first, 0.01f);
    EXPECT_NEAR(range.DamageTo(back), second, 0.01f);
    // Both rounds use the same places, so the first pair of dummies has to go before the next
    // weapon is tried.
    range.Clear();
  }
}

TEST(Bullets, HurtWhatDoesNotStopThemAndFlyOnEvenWithoutTheirWeapon) {
  FiringRange range;
  range.PickUp(WeaponType::Beretta);
  const auto& pane = range.Breakable({0, 0, 3}, R"("health": 100, "isCrashingBullet": false)");
  Character& target = range.Dummy({0, 0, 5});

  range.PullTrigger();
  // No frame has passed since the shot, so the bullet makes its whole flight after the weapon is
  // gone. Both the pane and the dummy behind it lose 14.
  range.DropWeapons();
  range.Wait(0.5f);

  EXPECT_EQ(pane.Health(), 86);
  EXPECT_NEAR(range.DamageTo(target), 14, 0.01f);
}

TEST(Bullets, ARicochetDoesNotLetTheNextBulletThroughAWall) {
  FiringRange range;
  range.PickUp(WeaponType::Revolver);
  Character& aside = range.Dummy({3, 0, 3});
  Character& behind = range.Dummy({0, 0, 6});
  SceneObject& mirror = range.Wall({0.1f, 0, 3.2f}, true);
  mirror.SetEulerAngles({0, -45, 0});

  range.PullTrigger();
  range.Wait(1);
  EXPECT_NEAR(range.DamageTo(aside), 27, 0.01f);

  // This one is still ricocheting when its range runs out.
  DestroyNow(aside.Object());
  range.PullTrigger();
  range.Wait(1);
  DestroyNow(mirror);
  range.Wall({0, 0, 3});
  range.PullTrigger();
  range.Wait(1);
  EXPECT_EQ(range.DamageTo(behind), 0);
}

TEST(Bullets, AnArrowHurtsOnceAndStaysInItsVictimUntilDeath) {
  FiringRange range;
  range.PickUp(WeaponType::Bow);
  Character& victim = range.Dummy({0, 0, 4});

  range.PullTrigger();
  range.Wait(1);
  EXPECT_NEAR(range.DamageTo(victim), 44, 0.01f);
  // The arrow now hangs below its victim in the scene, and a second of sticking there has added
  // nothing to the 44.
  EXPECT_NE(victim.GetComponentInChildren<DirectedBullet>(), nullptr);

  // With one hit point left, the second arrow is sure to kill, and both arrows must then be gone.
  range.Weaken(victim);
  range.PullTrigger();
  range.Wait(0.4f);
  EXPECT_TRUE(victim.IsDead());
  EXPECT_EQ(Scenes::FindFirst<DirectedBullet>(), nullptr);
}

}  // namespace
}  // namespace holdout
