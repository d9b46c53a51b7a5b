/*
 * Listens to the feats the controller announces and compares them, in order, with what a series of
 * kills, broken walls or broken windows should earn. Some tests report kills to the controller
 * directly, others fire real weapons so that the whole path from shot to feat is covered. What has
 * been shown is taken out at each check, so every expectation covers only what happened since the
 * last one.
 */
#include "combat/feats/achievements_controller.h"

#include "combat/feats/explosion_achievement.h"
#include "combat/firing_range.h"

namespace holdout {
namespace {

using Feat = AchievementsController::Feat;
using enum AchievementSettings::AchievmentType;
using Feats = std::vector<Feat>;

// Members are set up in the order they are declared, so the range exists before the controller is
// looked up, and both before the constructor subscribes.
class FeatsTest : public testing::Test {
 protected:
  FeatsTest() {
    feats.OnFeatShown.Subscribe([this](Feat feat) { shown.push_back(feat); });
  }

  Feats TakeShown() { return std::exchange(shown, {}); }

  Feats shown;
  FiringRange range;
  AchievementsController& feats = AchievementsController::Instance();
};

TEST_F(FeatsTest, KillsAreJudgedByTheirOrderAndPace) {
  Character& victim = range.Dummy({3, 0, 0});
  // Reports a kill without a fight, so the same victim can die again and again.
  const auto kill = [&](Character* killer, WeaponType weapon = WeaponType::Uzi) {
    feats.AddOnKillInfo(killer, victim, -1, weapon);
    return TakeShown();
  };
  Character* player = &range.Player();

  EXPECT_EQ(kill(nullptr), Feats{});
  EXPECT_EQ(kill(&victim), Feats{});
  // A kill without a weapon uses up neither the first blood nor a place in the quick series: the
  // next one is still the first, and the two after it count as two and three.
  EXPECT_EQ(kill(player, WeaponType::None), Feats{ChainKill});
  EXPECT_EQ(kill(player), Feats{FirstBlood});
  EXPECT_EQ(kill(player), Feats{QuickTwoKills});
  EXPECT_EQ(kill(player), Feats{QuickThreeKills});
  EXPECT_EQ(kill(player), Feats{});
  // Long enough to end the quick series, so that the leaves are the only thing left to reward.
  range.Wait(8.1f);
  player->SetIsInLeaves(true);
  EXPECT_EQ(kill(player), Feats{InLeavesKill});
}

TEST_F(FeatsTest, OneRocketThatKillsTwoIsADoubleKill) {
  range.PickUp(WeaponType::Bazooka);
  Character& left = range.Dummy({-0.5f, 0, 6});
  // With 1 health each, both are sure to die in the same blast.
  range.Weaken(left);
  range.Weaken(range.Dummy({0.6f, 0, 6}));
  range.FireAt(left);
  range.Wait(1);
  EXPECT_EQ(TakeShown(), (Feats{FirstBlood, DoubleKill, QuickTwoKills}));
}

TEST_F(FeatsTest, TheThirdWallAndTheFirstPairCountOnce) {
  range.PickUp(WeaponType::Revolver);
  for (int wall = 1; wall <= 4; ++wall) {
    // With 5 health a wall falls to a single shot. Only the third one earns the feat; the fourth
    // shows that it is not repeated.
    SceneObject& target = range
                              .Breakable({0, 0, 3}, R"("health": 5)",
                                         R"("ExplosionAchievement": { "elementType": "Wall" })")
                              .Object();
    range.PullTrigger();
    range.Wait(0.7f);
    EXPECT_EQ(TakeShown(), wall == 3 ? Feats{WallDestroyer} : Feats{}) << wall;
    DestroyNow(target);
  }

  feats.CheckDoubleWeaponAchievment(&range.Player(), WeaponType::Grenade);
  EXPECT_EQ(TakeShown(), Feats{});
  // The second revolver makes a pair. Between this pick-up and the explicit check below, the feat
  // must appear just once.
  range.PickUp(WeaponType::Revolver);
  feats.CheckDoubleWeaponAchievment(&range.Player(), WeaponType::Uzi);
  EXPECT_EQ(TakeShown(), Feats{DoubleWeapon});
}

TEST_F(FeatsTest, TheThirdWindowShotOutOfAHouseMakesAWindowBreaker) {
  const SceneObject& house = range.Place("world/houses/cottage_red", range.At({0, 0, 9}));
  // A reference goes null when its pane is destroyed, which is how the loop below knows that the
  // shot hit.
  std::vector<Ref<SceneObject>> panes;
  for (ExplosionAchievement* window : house.GetComponentsInChildren<ExplosionAchievement>()) {
    panes.emplace_back(window->Object().Find("Glass"));
  }
  ASSERT_GE(panes.size(), 4u);

  range.PickUp(WeaponType::Revolver);
  for (int pane = 0; pane < 4; ++pane) {
    // The window looks out along its −z.
    const Vec3 glass = panes[pane]->Position();
    // Stands the player 3 units outside the pane. Put expects a place relative to the range, so
    // the origin is taken off again.
    range.Put(range.Player(), Flat(glass - panes[pane]->Forward() * 3.0f - range.At(kZero)));
    range.Wait(0.3f);
    range.Player().AttackToPosition(glass);
    range.Wait(0.7f);
    EXPECT_FALSE(panes[pane]) << pane;
    EXPECT_EQ(TakeShown(), pane == 2 ? Feats{WindowDestroyer} : Feats{}) << pane;
  }
}

}  // namespace
}  // namespace holdout
