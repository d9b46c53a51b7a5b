/*
 * Runs the shipped weapons through their whole use: the catalogue must know each kind, damaging
 * kinds must hurt a target after being picked up and fired, and bots must be able to hurt the
 * player. The loops share one game or range across kinds, so the range is cleared after each
 * round, and the trace names the kind that failed.
 */
#include "combat/firing_range.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/enum_info.h"

namespace holdout {
namespace {

using enum WeaponType;

TEST(Arsenal, EveryKindHasATemplateOfThatKindAndAnIcon) {
  TestGame game(EmptyScene());
  const auto& catalogue = game.Place<WeaponsController>("weapons/catalogue");
  for (const WeaponType type : EnumValues<WeaponType>()) {
    SCOPED_TRACE(EnumName(type));
    // This one has to be an assertion that stops the test, because the template is dereferenced
    // just below.
    ASSERT_NE(catalogue.GetWeaponInfo(type), nullptr);
    EXPECT_NE(catalogue.GetBackpackWeaponSprite(type), nullptr);
    EXPECT_EQ(catalogue.GetWeaponPowerByType(type),
              catalogue.GetWeaponInfo(type)->weapon->WeaponPower());
  }
}

TEST(Arsenal, EveryDamagingWeaponGoesFromLootToDamageOnATarget) {
  FiringRange range;
  for (const WeaponType type : EnumValues<WeaponType>()) {
    if (type == None || type == HealingSpeaker || type == DanceSpeaker) continue;
    SCOPED_TRACE(EnumName(type));
    const Weapon& weapon = range.PickUp(type);
    ASSERT_EQ(weapon.GetWeaponType(), type);

    // The target stands at 70 percent of the weapon's reach but no farther than 4 units: a reach
    // of 3 gives 2.1, a reach of 20 gives 4.
    const float distance = std::min(weapon.GetBulletFlySettings().distance * 0.7f, 4.0f);
    Character& target = range.Dummy({0, 0, distance});
    range.FireAt(target);
    // A turret cannot shoot somebody who stands on it.
    if (type == Turret) range.Put(target, {2, 0, distance});

    // Weapons take different times to do harm, so the wait ends at the first damage and fails only
    // after 3 seconds.
    EXPECT_TRUE(range.WaitUntil([&] { return range.DamageTo(target) > 0; }, 3));
    EXPECT_EQ(range.DamageTo(range.Player()), 0);
    range.Clear();
  }
}

TEST(Arsenal, BotsHurtThePlayerWithTheWeaponsTheyAreSpawnedWith) {
  FiringRange range;
  for (const WeaponType type : {Beretta, DualBeretta, Revolver, DualRevolver, Uzi, DualUzi, M416,
                                Remington_870, SCAR, AWP}) {
    SCOPED_TRACE(EnumName(type));
    Character& bot = range.Dummy({3, 0, 0});
    range.Arm(bot, type);
    bot.AttackToPosition(range.Player().Position());

    EXPECT_TRUE(range.WaitUntil([&] { return range.DamageTo(range.Player()) > 0; }, 1));
    range.Clear();
  }
}

}  // namespace
}  // namespace holdout
