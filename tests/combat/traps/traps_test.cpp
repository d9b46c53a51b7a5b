/*
 * Throws each kind of placed weapon onto a firing range and checks whom it affects, for how long
 * and when it leaves the scene. The tests act through the range: pick the weapon up, deploy it,
 * place characters, let game time pass, then read damage, health or the objects still alive. Most
 * waits bracket a moment, with one check just before a change and one just after, so the order and
 * length of the waits are part of what is tested.
 */
#include "characters/motion/character_motion.h"
#include "combat/damage/bullet_health_controller.h"
#include "combat/firing_range.h"
#include "combat/traps/area_buff_bullet.h"
#include "combat/traps/detonator.h"
#include "combat/traps/trap.h"
#include "combat/traps/turret.h"

namespace holdout {
namespace {

/// Throws what is in hand as far as it goes, and waits for it to land.
void Deploy(FiringRange& range) {
  range.PullTrigger();
  // Callers count their own waits from the end of this one, so the thrown object may already have
  // been active for part of these 1.2 seconds.
  range.Wait(1.2f);
}

TEST(Detonator, AMineIgnoresItsOwnerWarnsAnybodyElseAndTakesItsNeighbourAlong) {
  FiringRange range;
  range.PickUp(WeaponType::Mine, 3);
  Deploy(range);
  Deploy(range);
  // The owner stands at the mines for a whole second and both must remain, which shows that they
  // do not react to the one who threw them.
  range.Put(range.Player(), {0, 0, 5});
  range.Wait(1);
  EXPECT_EQ(Scenes::FindAll<Detonator>().size(), 2u);

  // The breakable object serves as a blast counter: it has enough health to survive both
  // explosions, and its loss divided by 95 tells how many reached it.
  const auto& witness = range.Breakable({0, 0, 5.2f}, R"("health": 500)");
  range.Put(range.Player(), kZero);
  Character& victim = range.Dummy({1.2f, 0, 5});
  // Two equal waits bracket the warning: nothing has happened after 0.3 seconds, and the blast has
  // come by 0.6.
  range.Wait(0.3f);
  EXPECT_EQ(range.DamageTo(victim), 0);
  range.Wait(0.3f);
  EXPECT_TRUE(victim.IsDead());
  EXPECT_EQ(range.Player().FragsCount(), 1);
  // Two blasts leave 500 - 190 = 310, so the second mine went off with the first.
  EXPECT_NEAR(witness.Health(), 500 - 2 * 95, 0.1f);

  // Out of the pool again, it is as good as new.
  Deploy(range);
  EXPECT_FALSE(range.Find<Detonator>().IsActivated());
}

TEST(BulletHealthController, AShotMineGoesOffOncePerThrow) {
  FiringRange range;
  range.PickUp(WeaponType::Mine, 3);
  const auto& witness = range.Breakable({0, 0, 5.2f}, R"("health": 500)");
  const auto shootMine = [&] {
    BaseHealthController& shell =
        *Ref(range.Find<Detonator>().GetComponent<BulletHealthController>());
    // Both hits land before any game time passes. Only one blast may follow, leaving 405 after the
    // first throw and 310 after the second.
    shell.Hit(1, nullptr);
    shell.Hit(1, nullptr);
    range.Wait(0.1f);
  };

  Deploy(range);
  shootMine();
  EXPECT_NEAR(witness.Health(), 500 - 95, 0.1f);
  // The spent mine has to be out of the scene before the next throw, or the lambda could find it
  // instead of the new one.
  EXPECT_EQ(Scenes::FindFirst<Detonator>(), nullptr);

  Deploy(range);
  shootMine();
  EXPECT_NEAR(witness.Health(), 500 - 2 * 95, 0.1f);
}

TEST(Trap, SlowsItsVictimForAWhileAndEndsEvenIfTheVictimIsGone) {
  FiringRange range;
  range.PickUp(WeaponType::Trap, 3);
  Deploy(range);
  Character& victim = range.Dummy({4, 0, 5.2f});
  // The normal speed is measured while the victim stands four units to the side, before the trap
  // can change it.
  const float free = victim.GetCharacterMotion().SpeedFactor();
  range.Put(victim, {0, 0, 5.2f});
  // The slowdown to 15 percent still holds at 2.8 seconds and is over by 3.2.
  range.Wait(2.8f);
  EXPECT_NEAR(victim.GetCharacterMotion().SpeedFactor(), free * 0.15f, 0.001f);
  range.Wait(0.4f);
  EXPECT_NEAR(victim.GetCharacterMotion().SpeedFactor(), free, 0.001f);

  // The victim still stands where the trap lands, so this one is sprung by the time the throw
  // ends.
  Deploy(range);
  ASSERT_TRUE(range.Find<Trap>().IsSprung());
  // With its victim destroyed, the trap has to run out by itself and must not depend on the
  // character it caught.
  DestroyNow(victim.Object());
  range.Wait(3.1f);
  EXPECT_EQ(Scenes::FindFirst<Trap>(), nullptr);
}

TEST(SharkTrap, HuntsDownSomebodyWhoNeverStepsOnIt) {
  FiringRange range;
  range.PickUp(WeaponType::SharkTrap, 2);
  // The prey stands four units to the side of the throw and never moves, so damage can reach it
  // only if the trap travels.
  Character& prey = range.Dummy({4, 0, 5});
  Deploy(range);
  range.Wait(2);
  EXPECT_NEAR(range.DamageTo(prey), 45, 0.01f);
  EXPECT_EQ(range.DamageTo(range.Player()), 0);
}

TEST(Turret, ShootsWhoeverCameFirstThenTheNextAndInTheEndBlowsUp) {
  FiringRange range;
  range.PickUp(WeaponType::Turret, 2);
  Deploy(range);
  Character& first = range.Dummy({4, 0, 4});
  // This short wait lets the turret notice the first target before the second exists. The second
  // then stands nearer to the line of the throw, so a choice by distance would show up as damage
  // to it.
  range.Wait(0.1f);
  Character& second = range.Dummy({-2, 0, 4});
  range.Wait(1);
  EXPECT_NEAR(range.DamageTo(first), 24, 0.01f);
  EXPECT_EQ(range.DamageTo(second), 0);

  // Weakening the first target lets the turret finish it soon; the kill counts for the owner, and
  // the fire moves on to the second.
  range.Weaken(first);
  range.Wait(2);
  EXPECT_EQ(range.Player().FragsCount(), 1);
  EXPECT_GT(range.DamageTo(second), 0);

  range.Wait(11);
  EXPECT_EQ(Scenes::FindFirst<Turret>(), nullptr);
  EXPECT_EQ(range.DamageTo(range.Player()), 0);
}

TEST(FlameArea, BurnsAnybodyButItsOwnerForASecondPerEntry) {
  FiringRange range;
  range.PickUp(WeaponType::FlameArea, 2);
  Deploy(range);
  range.Put(range.Player(), {-1, 0, 7});
  Character& other = range.Dummy({1, 0, 7});
  // The stay is twice as long as the burn. About 30 health is lost in all, so standing on in the
  // flames does not start the burn again.
  range.Wait(2);
  EXPECT_NEAR(range.HealthLost(other), 30, 1.1f);
  EXPECT_EQ(range.HealthLost(range.Player()), 0);
}

TEST(HealingSpeaker, HealsOnlyItsOwnerAndOnlyWhileInside) {
  FiringRange range;
  range.PickUp(WeaponType::HealingSpeaker, 2);
  Character& other = range.Dummy({1.5f, 0, 2});
  range.Weaken(other);
  // Both characters are wounded first, since healing would not show on someone at full health.
  range.Weaken(range.Player());
  const float wound = range.HealthLost(other);
  Deploy(range);

  const float before = range.HealthLost(range.Player());
  range.Wait(1);
  // Outside the area the second wait must add nothing: the total stays near the 10 points gained
  // in the first second.
  range.Put(range.Player(), {0, 0, -3});
  range.Wait(1);
  EXPECT_NEAR(before - range.HealthLost(range.Player()), 10, 0.6f);
  EXPECT_EQ(range.HealthLost(other), wound);
}

TEST(DanceSpeaker, HoldsOthersUntilTheMusicStops) {
  FiringRange range;
  range.PickUp(WeaponType::DanceSpeaker, 2);
  Character& other = range.Dummy({1, 0, 7});
  Deploy(range);
  EXPECT_TRUE(other.Info().IsLocked());
  range.Wait(4);
  EXPECT_FALSE(other.Info().IsLocked());
  EXPECT_EQ(Scenes::FindFirst<DanceSpeaker>(), nullptr);
}

}  // namespace
}  // namespace holdout
