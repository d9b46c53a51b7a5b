/*
 * Drives the match camera by running frames and then reading where the follower stands and whom it
 * tracks. The first tests cover the drop, the zoom held back indoors, the change of target after
 * deaths, and shakes. The last two need no match: they time an overlay and a flight between
 * waypoints in a bare game. Positions settle over time, so most checks come after a wait and allow
 * a small tolerance.
 */
#include "match/camera/camera_shake_activator.h"
#include "match/camera/camera_zone_effect.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "support/test_match.h"

namespace holdout {
namespace {

constexpr float kGroundDistance = 21.5f;
constexpr float kGroundTilt = 55;

TransformFollower& Follower() { return TestMatch::Room().GetTransformFollower(); }

float DistanceTo(const Character& character) {
  return Distance(Follower().Position(), character.Position());
}

TEST(MatchCamera, TheDropEndsInTheGroundViewWithoutAJump) {
  TestMatch match({.landed = false});
  match.RunFrames(2);
  EXPECT_LT(DistanceTo(*match.player), kGroundDistance / 2);

  // Nine seconds, checked frame by frame: a cut would end in the right place too, and only the
  // step between two neighbouring frames gives it away.
  for (int frame = 0; frame < 9 * Driver::kFramesPerSecond; ++frame) {
    const Vec3 before = Follower().Position();
    match.RunFrames();
    ASSERT_LT(Distance(Follower().Position(), before), 0.5f) << frame;
  }
  EXPECT_NEAR(DistanceTo(*match.player), kGroundDistance, 0.1f);
  EXPECT_NEAR(Follower().Object().EulerAngles().x, kGroundTilt, 0.1f);
}

TEST(MatchCamera, AWeaponsZoomWaitsUntilThePlayerLeavesTheHouse) {
  TestMatch match;
  Follower().SwitchInitialZoom(true);
  Follower().ChangeInitialZoom(1.2f);
  match.Wait(1);
  EXPECT_NEAR(DistanceTo(*match.player), kGroundDistance, 0.1f);

  Follower().SwitchInitialZoom(false);
  match.Wait(1);
  // The factor set indoors was kept, not dropped: 21.5 * 1.2 = 25.8 once the switch is off.
  EXPECT_NEAR(DistanceTo(*match.player), kGroundDistance * 1.2f, 0.1f);
}

TEST(MatchCamera, SpectatesTheKillerAndThenWhoeverIsNearest) {
  TestMatch match;
  Character& killer = match.AddBot({20, 0, 0});
  Character& nearKiller = match.AddBot({26, 0, 0});
  Character& nearPlayer = match.AddBot({-4, 0, 0});

  match.Kill(*match.player, &killer);
  match.Wait(4);
  EXPECT_EQ(Follower().TransformToTrack(), &killer.Object());
  EXPECT_NEAR(Follower().Position().x, killer.Position().x, 0.2f);

  // The next target is picked by distance from the one being watched: nearKiller stands 6 from the
  // killer at x = 20, nearPlayer 24.
  match.Kill(killer);
  match.Wait(2);
  EXPECT_EQ(Follower().TransformToTrack(), &nearKiller.Object());

  // Destroyed, not killed, so the camera must also cope with a target that vanishes without a
  // death.
  DestroyNow(nearKiller.Object());
  match.RunFrames(2);
  EXPECT_EQ(Follower().TransformToTrack(), &nearPlayer.Object());
}

TEST(MatchCamera, OnlyNearBlastsShakeItAndALesserShakeDoesNotCutIn) {
  TestMatch match;
  match.Wait(1);
  const Vec3 rest = Follower().Position();
  const Vec3 player = match.player->Position();
  auto& blast =
      match.Make<CameraShakeActivator>(R"({ "components": { "CameraShakeActivator": {} } })");

  // The reach ends between 14 and 15.1 from the player: this blast must leave the camera exactly
  // at rest, the next one must move it.
  blast.CheckShake(player + kRight * 15.1f, CameraShake::ShakeType::Explosion);
  match.RunFrames(3);
  EXPECT_EQ(Follower().Position(), rest);

  blast.CheckShake(player + kRight * 14.0f, CameraShake::ShakeType::Explosion);
  // Comes from ahead, while the explosion came from the side. An unchanged z shows that it did not
  // take over the running shake.
  blast.CheckShake(player + kForward, CameraShake::ShakeType::Hitting);
  match.RunFrames(3);
  EXPECT_GT(Follower().Position().x, rest.x + 0.1f);
  EXPECT_FLOAT_EQ(Follower().Position().z, rest.z);

  match.Wait(1);
  EXPECT_EQ(Follower().Position(), rest);
}

TEST(CameraZoneEffect, HidesItselfAfterTheLastShow) {
  TestGame game;
  game.RunFrames(2);
  CameraZoneEffect& overlay = GameManager::Instance().HiddenEffect();

  overlay.SetEffectIsEnabled(true);
  game.Wait(1.5f);
  overlay.SetEffectIsEnabled(true);
  game.Wait(1.5f);
  // Three seconds after the first show but 1.5 after the second, which started the time afresh. At
  // 2.1 after the second it must be gone.
  EXPECT_TRUE(overlay.EffectIsEnabled());
  game.Wait(0.6f);
  EXPECT_FALSE(overlay.EffectIsEnabled());
}

TEST(CameraWaypointFlyer, FliesItsLoopAndCutsWhereTold) {
  TestGame game;
  game.RunFrames(2);
  game.Make(R"({
    "components": { "CameraWaypointFlyer": { "waypoints": [
      { "anchor": "A", "isInstantEnter": true }, { "anchor": "B", "speed": 10 } ] } },
    "children": { "A": {}, "B": { "position": [10, 0, 0] } } })");
  const SceneObject& camera = *Scenes::FindWithTag("MainCamera");

  game.Wait(0.5f);
  EXPECT_NEAR(camera.Position().x, 5, 0.3f);
  game.Wait(0.7f);
  // After 1.2 seconds at speed 10 the camera has covered 12 units: 10 to B, then the cut back to A
  // and about 2 more.
  EXPECT_NEAR(camera.Position().x, 1.8f, 0.4f);
}

}  // namespace
}  // namespace holdout
