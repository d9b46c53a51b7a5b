/*
 * Checks three things that change a character for a while and must leave it in order: buffs that
 * burn or heal, swimming, and the ability weapon on the Z and X keys. The buff tests measure time
 * through health, since a known rate turns points lost or gained into seconds or frames. The
 * others follow which weapon is in hand as it is put away, replaced or destroyed.
 */
#include "characters/buffs/buffs.h"

#include "characters/arena.h"
#include "characters/buffs/character_buff_controller.h"
#include "characters/buffs/character_in_water.h"
#include "characters/health/character_health.h"
#include "combat/weapons/weapon.h"

namespace holdout {
namespace {

TEST(Buffs, ABurnerGoesOutByItselfAndAHealerLastsUntilRemoved) {
  Arena arena;
  auto& buffs = *arena.player->GetComponent<CharacterBuffController>();
  const CharacterHealth& health = arena.player->GetCharacterHealth();

  const auto burner = std::make_shared<Burner>();
  burner->SetParameters(20, 1);
  buffs.AddOrRechargeBuff(burner);
  arena.Wait(0.5f);
  // Adding the same burner again restarts its one second instead of stacking: it burns 0.5 + 1
  // seconds at 20 a second, which takes 30 from 100.
  buffs.AddOrRechargeBuff(burner);
  arena.Wait(3);
  EXPECT_NEAR(health.CurrentHealth(), 70, 1);

  const auto healer = std::make_shared<Healer>();
  healer->SetParameters(10, 1);
  buffs.AddOrRechargeBuff(healer);
  // The healer outlives its lifetime of 1: two seconds at 10 a second bring 70 to 90, and the
  // second after its removal adds nothing.
  arena.Wait(2);
  buffs.RemoveBuff(*healer);
  arena.Wait(1);
  EXPECT_NEAR(health.CurrentHealth(), 90, 1);
}

TEST(Buffs, ABurnerBurnsOneFrameLongerThanItsLifetime) {
  Arena arena;
  auto& buffs = *arena.player->GetComponent<CharacterBuffController>();
  const CharacterHealth& health = arena.player->GetCharacterHealth();

  // One point a frame, so the points lost count the frames it burned.
  const struct { int lifetimeInFrames, framesBurned; } cases[] = {{0, 1}, {1, 2}, {2, 3}};
  for (const auto& [lifetimeInFrames, framesBurned] : cases) {
    // Health is not refilled between cases, so each one measures from where the last ended.
    const float before = health.CurrentHealth();
    const auto burner = std::make_shared<Burner>();
    burner->SetParameters(Driver::kFramesPerSecond, lifetimeInFrames * Driver::kFrameTime);
    buffs.AddOrRechargeBuff(burner);
    // Six frames outlast the longest burn of three, so a burner that ran on would show.
    arena.RunFrames(6);
    EXPECT_NEAR(before - health.CurrentHealth(), framesBurned, 0.01f) << lifetimeInFrames;
  }
}

TEST(Swimming, GivesEverythingBackEvenWhenTheWeaponIsGone) {
  Arena arena;
  Character& player = *arena.player;
  auto& water = *player.GetComponent<CharacterInWater>();
  Weapon& uzi = arena.Arm(WeaponType::Uzi);

  water.Swim();
  EXPECT_EQ(player.CurrentWeapon().GetWeaponType(), WeaponType::None);
  EXPECT_FLOAT_EQ(player.MaxSpeed(), 2);
  water.Walk();
  EXPECT_EQ(&player.CurrentWeapon(), &uzi);

  water.Swim();
  Weapon& picked = arena.Arm(WeaponType::AWP);
  water.Walk();
  EXPECT_EQ(&player.CurrentWeapon(), &uzi) << "Whatever came into the hand while swimming";
  // Puts the AWP in hand first, so that it is the weapon swimming puts away and the next line
  // destroys.
  player.SetCurrentWeapon(&picked);

  water.Swim();
  DestroyNow(picked.Object());
  water.Walk();
  EXPECT_FALSE(player.IsInWater());
  EXPECT_FLOAT_EQ(player.MaxSpeed(), 4);
}

TEST(Ability, PressingXTwiceDoesNotLoseTheWeaponInHand) {
  Arena arena;
  Weapon& uzi = arena.Arm(WeaponType::Uzi);
  // The second X comes when the cannon is already out; it must not be remembered as the weapon to
  // go back to.
  for (const Key key : {Key::Z, Key::X, Key::X}) {
    arena.SetKey(key, true);
    arena.SetKey(key, false);
  }
  EXPECT_EQ(arena.player->CurrentWeapon().GetWeaponType(), WeaponType::UnicornCannon);

  arena.SetKey(Key::Z, true);
  arena.SetKey(Key::Z, false);
  EXPECT_EQ(&arena.player->CurrentWeapon(), &uzi);

  // Once the uzi is put away, only Z takes it out again, even after another weapon was chosen.
  arena.SetKey(Key::X, true);
  arena.SetKey(Key::X, false);
  Weapon& awp = arena.Arm(WeaponType::AWP);
  arena.SetKey(Key::X, true);
  arena.SetKey(Key::X, false);
  EXPECT_EQ(&arena.player->CurrentWeapon(), &awp);
  arena.SetKey(Key::Z, true);
  EXPECT_EQ(&arena.player->CurrentWeapon(), &uzi);
}

}  // namespace
}  // namespace holdout
