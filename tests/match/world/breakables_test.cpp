/*
 * Hits breakable objects on a firing range and follows what happens over the next seconds: when
 * they count as destructed, when they vanish and what they leave behind. Hits are given directly
 * through Hit, with the character who dealt them or null, so damage is exact and only the
 * aftermath needs waiting for. The last test times a fence's path obstacle in an empty scene.
 */
#include "combat/firing_range.h"
#include "combat/loot/pickups/loot.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "match/world/breakables/destroyable_obstacle.h"
#include "match/world/breakables/explosive_health_controller.h"
#include "match/world/breakables/physic_dissection_controller.h"

namespace holdout {
namespace {

using Breakable = ExplosiveHealthController;

TEST(Barrel, IgnoresFistsAndGoesOffOnceItsHealthIsBelowZero) {
  FiringRange range;
  const Ref barrel = &range.Place<Breakable>("world/barrel", range.At({0, 0, 8}));
  // With bare fists even 100 damage takes nothing from the barrel's 15.
  barrel->Hit(100, &range.Player());
  EXPECT_EQ(barrel->Health(), 15);

  range.PickUp(WeaponType::Beretta);
  // 15 - 15 leaves exactly 0, which is not yet enough; the next hit of 1 takes it below zero.
  barrel->Hit(15, &range.Player());
  EXPECT_FALSE(barrel->IsDestructed());
  barrel->Hit(1, &range.Player());
  // A hit after the end must not replace the character who is held responsible.
  barrel->Hit(1, nullptr);
  EXPECT_EQ(barrel->HittingCharacter(), &range.Player());
  // Paths open at once, although the barrel itself stays for more than 0.1 seconds and is gone by
  // 0.3.
  EXPECT_FALSE(barrel->GetComponent<NavMeshObstacle>()->IsEnabled());

  range.Wait(0.1f);
  EXPECT_TRUE(barrel);
  range.Wait(0.2f);
  EXPECT_FALSE(barrel);
  EXPECT_TRUE(range.Has("BurntDrum"));
}

TEST(Barrel, AChainStillRunsWhenWhoeverStartedItIsGone) {
  FiringRange range;
  auto& first = range.Place<Breakable>("world/barrel", range.At({0, 0, 8}));
  const Ref second = &range.Place<Breakable>("world/barrel", range.At({2.5f, 0, 8}));
  const Ref wall = &range.Place<Breakable>("world/wall", range.At({2.5f, 0, 9}));
  // About 4.6 from the first barrel but only 2.2 from the second, so the chain is what brings the
  // blast close.
  Character& victim = range.Dummy({4.5f, 0, 7});
  range.Weaken(victim);
  Character& culprit = range.Dummy({-8, 0, 0});
  range.Arm(culprit, WeaponType::Beretta);
  range.Wait(0.5f);

  first.Hit(50, &culprit);
  // The culprit goes before the second barrel does, so the wall must end up with null and not with
  // a pointer to a destroyed character.
  DestroyNow(culprit.Object());
  range.Wait(0.7f);
  EXPECT_FALSE(second);
  EXPECT_TRUE(wall->IsDestructed());
  EXPECT_EQ(wall->HittingCharacter(), nullptr);
  EXPECT_TRUE(victim.IsDead());
}

TEST(Pot, BreaksUnderAFistAndSpillsCoins) {
  FiringRange range;
  const Ref pot = &range.Place<Breakable>("world/pot", range.At({0, 0, 8}));
  const std::size_t before = Scenes::FindAll<Loot>().size();
  pot->Hit(10, &range.Player());
  range.Wait(0.5f);
  EXPECT_FALSE(pot);
  EXPECT_GT(Scenes::FindAll<Loot>().size(), before);
}

TEST(DissectedWall, FallsAwayFromTheHitAndIsClearedAndCanBeRebuilt) {
  FiringRange range;
  range.PickUp(WeaponType::Beretta);
  for (const auto& [z, side] : {std::pair{8.0f, "Front"}, {-8.0f, "Back"}}) {
    SCOPED_TRACE(side);
    auto& wall = range.Place<Breakable>("world/wall", range.At({0, 0, z}));
    auto& cut = *wall.Object().Find(side)->GetComponent<PhysicDissectionController>();
    const SceneObject& stone = *cut.DissectedRoot().Find("I");
    const Vec3 home = stone.Position();
    range.RunFrames();

    wall.Hit(80, &range.Player());
    // The stones lie near the ground at 3.9 seconds, have sunk below it at 4.8 and are switched
    // off by 5.2.
    range.Wait(3.9f);
    EXPECT_FALSE(cut.NonDissectedRoot().IsActive());
    // The sign makes a fall away from the player positive on both sides: towards greater z for the
    // wall at 8, towards smaller z for the one at -8.
    EXPECT_GT((stone.Position().z - home.z) * Sign(z), 1);
    EXPECT_NEAR(stone.Position().y, 0.3f, 0.25f);
    range.Wait(0.9f);
    EXPECT_LT(stone.Position().y, -1);
    range.Wait(0.4f);
    EXPECT_FALSE(stone.IsActive());

    cut.ResetDissect();
    EXPECT_TRUE(cut.NonDissectedRoot().IsActive());
    EXPECT_LT(Distance(stone.Position(), home), 0.001f);
  }
}

TEST(DestroyableObstacle, BlocksPathsForTenSecondsAfterItWasLastSwitchedOn) {
  TestGame game(EmptyScene());
  auto& fence = game.Place<DestroyableObstacle>("world/fence");
  const auto& obstacle = *fence.GetComponent<NavMeshObstacle>();
  for (int round = 0; round < 2; ++round) {
    fence.SwitchObstacle(true);
    game.Wait(5);
    // Switching on again at 5 seconds starts the ten anew, so the obstacle is still on at 14.9 and
    // off at 15.1. The second round shows that it can be used again after running out.
    fence.SwitchObstacle(true);
    game.Wait(9.9f);
    EXPECT_TRUE(obstacle.IsEnabled());
    game.Wait(0.2f);
    EXPECT_FALSE(obstacle.IsEnabled());
  }
}

}  // namespace
}  // namespace holdout
