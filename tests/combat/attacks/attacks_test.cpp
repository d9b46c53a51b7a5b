/*
 * Fires each kind of attack on the range and judges it by the bullets in flight, the damage done
 * and the ammunition left. Bullets are found by searching the scene, so a test that counts them
 * has to know that earlier ones are gone. The melee and ray attacks leave no bullet to look for
 * and are judged by health alone.
 */
#include "combat/firing_range.h"
#include "combat/projectiles/directed_bullet.h"

namespace holdout {
namespace {

std::vector<DirectedBullet*> BulletsInFlight() { return Scenes::FindAll<DirectedBullet>(); }

TEST(PeriodicAttack, AFanSpreadsEvenlyCostsOneRoundAndThenCoolsDown) {
  FiringRange range;
  const Weapon& shotgun = range.PickUp(WeaponType::Remington_870);

  range.PullTrigger();
  // This pull falls into the cooldown; if it fired, ten pellets would be found below instead of
  // five.
  range.PullTrigger();

  std::vector<int> angles;
  for (const DirectedBullet* pellet : BulletsInFlight()) {
    // Tenths of a degree, rounded so that they compare as integers: −90 to 90 stands for −9° to 9°
    // in steps of 4.5°.
    angles.push_back(RoundToInt(10 * SignedAngle(kForward, pellet->Object().Forward(), kUp)));
  }
  EXPECT_THAT(angles, testing::UnorderedElementsAre(-90, -45, 0, 45, 90));
  EXPECT_EQ(shotgun.GetMagazineCase()->CurrentAmmoAmount(), 4);

  // The first pellets have to be gone by now, so the five counted next are all new.
  range.Wait(1);
  EXPECT_THAT(BulletsInFlight(), testing::IsEmpty());
  range.PullTrigger();
  EXPECT_EQ(BulletsInFlight().size(), 5u);
}

TEST(PeriodicAttack, APairFiresFromEachHandInTurn) {
  FiringRange range;
  range.PickUp(WeaponType::DualRevolver);
  // Bullets fly along +z, so the one with the smallest z was fired last. The result is 1 when it
  // is on the player's +x side and −1 on the other.
  const auto sideOfNewest = [&] {
    const auto bullets = BulletsInFlight();
    const auto along = [](const DirectedBullet* bullet) { return bullet->Position().z; };
    return Sign(std::ranges::min(bullets, {}, along)->Position().x - range.Player().Position().x);
  };

  range.PullTrigger();
  ASSERT_EQ(BulletsInFlight().size(), 1u);
  EXPECT_EQ(sideOfNewest(), 1);

  // The trigger is not pulled again: the second hand follows by itself.
  ASSERT_TRUE(range.WaitUntil([] { return BulletsInFlight().size() == 2; }, 0.3f));
  EXPECT_EQ(sideOfNewest(), -1);
}

TEST(PeriodicAttack, AMuzzleThroughAWallHurtsNobodyButOneInAFighterDoes) {
  FiringRange range;
  range.PickUp(WeaponType::Beretta);
  Character& hidden = range.Dummy({0, 0, 3});
  // The wall is 0.1 thick and so spans 0.43 to 0.53 ahead, close enough for the muzzle to reach
  // through it.
  SceneObject& wall = range.Wall({0, 0, 0.48f});
  range.PullTrigger();
  range.Wait(0.5f);
  EXPECT_EQ(range.DamageTo(hidden), 0);

  DestroyNow(wall);
  // Stands in front of the hidden one and takes the whole shot, which is why the latter still has
  // no damage at the end.
  Character& close = range.Dummy({0, 0, 0.8f});
  range.PullTrigger();
  range.Wait(0.5f);
  EXPECT_NEAR(range.DamageTo(close), 14, 0.01f);
  EXPECT_EQ(range.DamageTo(hidden), 0);
}

TEST(PeriodicSectorAttack, HitsWhatIsInFrontAndHarderWhenNear) {
  FiringRange range;
  range.PickUp(WeaponType::Batt);
  // The distances are 1 and about 1.9, with both dummies well to the side, so a narrow swing would
  // miss them.
  Character& near = range.Dummy({-0.6f, 0, 0.8f});
  Character& far = range.Dummy({0.6f, 0, 1.8f});
  Character& behind = range.Dummy({0, 0, -1});
  Character& beyond = range.Dummy({0, 0, 3});

  range.PullTrigger();

  EXPECT_GT(range.DamageTo(far), 25);
  EXPECT_GT(range.DamageTo(near), range.DamageTo(far));
  EXPECT_EQ(range.DamageTo(behind) + range.DamageTo(beyond) + range.DamageTo(range.Player()), 0);
}

TEST(PeriodicSectorAttack, StrikesWhatTheSwingerIsPressedInto) {
  FiringRange range;
  range.PickUp(WeaponType::Batt);
  // The trigger box is 2 across and centred on the player, so the swing starts inside it.
  auto& around = range.Make<BaseHealthController>(R"({ "components": {
    "BoxCollider": { "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2] },
    "ExplosiveHealthController": { "health": 500 },
    "ColliderLink": { "eventHandlers": [":ExplosiveHealthController"] } } })");
  around.Object().SetPosition(range.At(kZero));

  range.PullTrigger();
  EXPECT_LT(around.Health(), 500);
}

TEST(PeriodicRayAttack, HurtsByTheSecondAndDrainsABatteryThatRecharges) {
  FiringRange range;
  const IMagazineCase& battery = *range.PickUp(WeaponType::ShockGun).GetMagazineCase();
  Character& target = range.Dummy({0, 0, 4});
  // Charged to the top first, so that the drain can be checked to the unit.
  ASSERT_TRUE(range.WaitUntil([&] { return battery.IsFullMagazine(); }, 3));

  for (int frame = 0; frame < 30; ++frame) {
    range.PullTrigger();
    range.RunFrames();
  }
  EXPECT_NEAR(range.DamageTo(target), 35, 0.1f);
  // 30 frames at 57 each take 1710 and leave 8290.
  EXPECT_EQ(battery.CurrentAmmoAmount(), 10000 - 30 * 57);

  // Once the trigger is let go the damage stands still and the charge returns.
  range.Wait(0.5f);
  EXPECT_NEAR(range.DamageTo(target), 35, 0.1f);
  EXPECT_TRUE(battery.IsFullMagazine());
}

TEST(AutoAttackHandler, StrikesOnceASecondAtWhatAHandCanBreak) {
  FiringRange range;
  const auto& safe = range.Breakable({0, 0, 1}, R"("health": 100)");
  // The box lacks the flag that lets a hand break it, so it loses nothing in this time.
  range.Wait(1.5f);
  EXPECT_EQ(safe.Health(), 100);

  DestroyNow(safe.Object());
  const auto& box = range.Breakable({0, 0, 1}, R"("health": 100, "isDestructedByHand": true)");
  // Just short of two seconds, in which the box may lose only 20.
  range.Wait(1.9f);
  EXPECT_EQ(box.Health(), 80);
}

}  // namespace
}  // namespace holdout
