/*
 * Spawns eight bots as if they joined a match in progress and checks that each lands within two
 * frames, with a plausible health and one weapon that could have been found by then.
 */
#include <gtest/gtest.h>

#include "characters/arena.h"
#include "characters/health/character_health.h"
#include "characters/motion/character_motion.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/backpack/backpack_weapon_slot.h"
#include "combat/weapons/weapon.h"
#include "match/room/local_room.h"

namespace holdout {
namespace {

TEST(Character, ALatecomerIsOnItsFeetAtOnceWoundedAndArmed) {
  Arena arena;
  const std::set<WeaponType> foundByThen{
      WeaponType::Beretta, WeaponType::DualBeretta, WeaponType::Revolver, WeaponType::DualRevolver,
      WeaponType::Uzi,     WeaponType::DualUzi,     WeaponType::M416,     WeaponType::Remington_870,
      WeaponType::SCAR,    WeaponType::AWP,
  };
  int wounded = 0;
  for (int latecomer = 0; latecomer < 8; ++latecomer) {
    SCOPED_TRACE(latecomer);
    // Spreads the bots 3 apart in a row, from -10 to 11 beside the player and 8 ahead of it.
    const Vec3 place = arena.player->Position() + Vec3(3.0f * latecomer - 10, 0, 8);
    Character& bot = Arena::Room().SpawnCharacter(CharacterType::Grinvale, true, place, nullptr,
                                                  Character::LocationType::Location, true);
    // A latecomer also begins in the air, and it takes the frames that follow to put it on the
    // ground.
    EXPECT_TRUE(bot.Info().InAir());
    arena.RunFrames(2);
    EXPECT_FALSE(bot.Info().InAir());
    EXPECT_TRUE(bot.GetCharacterMotion().IsEnabled());

    const CharacterHealth& health = bot.GetCharacterHealth();
    // The lowest health allowed is a tenth of the maximum; the 0.01 only absorbs rounding.
    EXPECT_GE(health.CurrentHealth(), 0.1f * health.MaxHealth() - 0.01f);
    EXPECT_LE(health.CurrentHealth(), health.MaxHealth());
    if (health.CurrentHealth() < health.MaxHealth()) ++wounded;
    const auto& slots = bot.Info().GetBackpackWeapon()->WeaponsSlots();
    ASSERT_EQ(slots.size(), 1);
    EXPECT_TRUE(foundByThen.contains(slots.front()->GetWeapon()->GetWeaponType()));
  }
  // Full health is allowed for one bot, but not for all eight.
  EXPECT_GT(wounded, 0);
}

}  // namespace
}  // namespace holdout
