/*
 * Checks which throw a ragdoll picks for a weapon and a direction of hit, then how a fallen body
 * reacts to a walker. The first test needs just a placed ragdoll in an empty scene, while the
 * second kills a bot in a full arena.
 */
#include "characters/ragdoll/ragdoll_controller.h"

#include "characters/arena.h"
#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(RagdollController, ChoosesTheThrowByWeaponThenBySide) {
  using Side = RagdollConfig::SideTypes;
  TestGame game(EmptyScene());
  const auto& ragdoll = game.Place<RagdollController>("fighters/soldier");

  // Both sawed-off types share the Remington_870 entry, which has a back and a front. AWP answers
  // with its front even for a forward hit, and Uzi falls back to the entry for None.
  const struct {
    WeaponType weapon;
    Vec3 hit;
    WeaponType expectedWeapon;
    Side expectedSide;
  } cases[] = {
      {WeaponType::DualSawed_off, kForward, WeaponType::Remington_870, Side::back},
      {WeaponType::Sawed_off, -kForward, WeaponType::Remington_870, Side::front},
      {WeaponType::Sawed_off, kRight, WeaponType::Remington_870, Side::front},  // Across.
      {WeaponType::AWP, kForward, WeaponType::AWP, Side::front},
      {WeaponType::Uzi, kForward, WeaponType::None, Side::front},
  };
  for (const auto& [weapon, hit, expectedWeapon, expectedSide] : cases) {
    const RagdollConfig& config = *ragdoll.GetRagdollConfig(weapon, hit);
    EXPECT_EQ(config.weaponType, expectedWeapon);
    EXPECT_EQ(config.sideType, expectedSide);
  }
}

TEST(RagdollController, ABodyIsKickedUpByWhoeverWalksIntoIt) {
  Arena arena;
  Character& bot = arena.AddBot({0, 0, 3});
  arena.Kill(bot);
  // The body has to come to rest first, so that the upward speed measured later can only come from
  // the kick.
  arena.Wait(1.5f);
  const RigidBody& pelvis =
      bot.GetRagdollController()->GetBodyBone(RagdollController::Bone::Pelvis);
  EXPECT_LT(Length(pelvis.Velocity()), 0.5f);

  arena.Teleport(*arena.player, Flat(pelvis.Position()) + Vec3(0, 0, -0.3f));
  arena.RunFrames(3);
  EXPECT_GT(pelvis.Velocity().y, 1);
}

}  // namespace
}  // namespace holdout
