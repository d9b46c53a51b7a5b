/*
 * Follows weapons and ammunition through the backpack: picked up, merged into pairs, raised in
 * rarity, thrown out, used up and scattered on death. Nearly everything enters as loot dropped on
 * or placed under the player, so the tests cover the pick-up rules as well as the slots. Rounds
 * are split between the magazine of the weapon and a reserve kept by weapon type, and many of the
 * expected numbers follow from that split. Loot left on the ground can be picked up later, so
 * tests clear the range between stages where this matters.
 */
#include "combat/backpack/backpack_weapon.h"

#include <fmt/core.h>

#include "combat/backpack/backpack_weapon_slot.h"
#include "combat/firing_range.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "engine/content/enum_info.h"
#include "gui/hud_probe.h"

namespace holdout {
namespace {

using enum WeaponType;
using testing::Contains;
using testing::Field;

TEST(BackpackWeapon, CopiesMergeThenRaiseTheRarityAndAreRefusedAtTheTop) {
  FiringRange range;
  // Of the 12 rounds 9 fill the magazine, and 3 go to the reserve.
  range.PickUp(Beretta, 12);
  EXPECT_EQ(range.Reserve(Beretta), 3);

  const Weapon& dual = range.PickUp(Beretta, 20);
  ASSERT_EQ(dual.GetWeaponType(), DualBeretta);
  EXPECT_EQ(dual.GetMagazineCase()->CurrentAmmoAmount(), 9);
  // The reserve moves to the pair's own type: the old 3 and the new 20 make 23, while the single
  // Beretta keeps none.
  EXPECT_EQ(range.Reserve(DualBeretta), 23);
  EXPECT_EQ(range.Reserve(Beretta), 0);

  // The four steps cost 10, 20, 30 and 40 points, and a plain copy is worth 10.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(range.WalkOver("weapons/beretta"));
  // Ten copies give 100 points, exactly the sum of the four steps, so the next copy has nothing
  // left to raise and stays on the ground.
  EXPECT_EQ(dual.CurrentRarity(), WeaponRarity::Orange);
  EXPECT_EQ(range.Reserve(DualBeretta), 23);
  EXPECT_FALSE(range.WalkOver("weapons/beretta"));

  range.Weapons().ThrowOutLoot(*range.Weapons().SelectedSlot(), true, nullptr);
  // A pair comes apart into two single guns. That empties the hand and the slot, so a Beretta is
  // welcome again.
  EXPECT_EQ(range.Lying(LootType::Of(Beretta)), 2);
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), None);
  EXPECT_TRUE(range.WalkOver("weapons/beretta"));
}

TEST(BackpackWeapon, KeepsTheHigherRarityOfTheLootAndOfTheCopyItMergesWith) {
  FiringRange range;
  ASSERT_TRUE(range.WalkOver("weapons/scar"));
  EXPECT_EQ(EnumName(range.Weapons().FindSlot(SCAR)->GetWeapon()->CurrentRarity()), "Violet");

  // Drops the gun at the player's feet and waits for the reference to go null, which shows that it
  // was taken. The second drop must not come before that, because the order of the two is what is
  // tested.
  const auto drop = [&](WeaponRarity rarity) {
    const Ref<Loot> loot = LootFactory::Instance().ThrowWeapon(
        Beretta, range.Player().Position() + kUp, -kUp, rarity, 0, 5);
    ASSERT_TRUE(range.WaitUntil([&] { return !loot; }, 2));
  };
  const std::pair<WeaponRarity, WeaponRarity> pairs[] = {{WeaponRarity::Blue, WeaponRarity::White},
                                                         {WeaponRarity::White, WeaponRarity::Blue}};
  for (const auto& [carried, pickedUp] : pairs) {
    // Without this the Berettas of the second round would raise the first pair instead of forming
    // a new one.
    range.Clear();
    drop(carried);
    drop(pickedUp);
    const BackpackWeaponSlot* dual = range.Weapons().FindSlot(DualBeretta);
    ASSERT_NE(dual, nullptr);
    EXPECT_EQ(EnumName(dual->GetWeapon()->CurrentRarity()), "Blue")
        << EnumName(carried) << " and " << EnumName(pickedUp);
  }
}

TEST(BackpackWeapon, LootUnderAFullBackpackIsTakenIntoTheFirstSlotToComeFree) {
  FiringRange range;
  for (const char* name : {"weapons/uzi", "weapons/awp", "weapons/bow", "weapons/batt"}) {
    ASSERT_TRUE(range.WalkOver(name));
  }
  // Four weapons fill the weapon slots, yet a medkit is still taken.
  ASSERT_TRUE(range.WalkOver("supplies/medkit"));
  const Ref<SceneObject> scar = range.Place("loot/weapons/scar", range.At(kZero));
  range.Wait(0.2f);
  ASSERT_TRUE(scar);

  // The AWP was picked up second, so index 1 comes free. The SCAR already lies underfoot and goes
  // there without the player moving, and the Uzi stays in hand.
  range.Weapons().ThrowOutLoot(*range.Weapons().FindSlot(AWP), true, nullptr);
  range.RunFrames(2);
  ASSERT_FALSE(scar);
  EXPECT_EQ(range.Weapons().FindSlot(SCAR)->Index(), 1);
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), Uzi);
}

TEST(BackpackWeapon, AStackOfGrenadesLeavesWithItsReserveAndTheLastOneFreesItsSlot) {
  FiringRange range;
  range.PickUp(Grenade, 3);
  range.PickUp(Grenade, 4);
  // Of the 7 grenades one is in hand and 6 are in reserve.
  ASSERT_EQ(range.Reserve(Grenade), 6);

  range.Weapons().ThrowOutLoot(*range.Weapons().SelectedSlot(), true, nullptr);
  // All seven leave as three pieces of loot.
  EXPECT_EQ(range.Lying(LootType::Of(Grenade)), 3);
  EXPECT_EQ(range.Reserve(Grenade), 0);
  range.Clear();

  range.PickUp(Grenade, 1);
  range.PickUp(Uzi);
  const Character& target = range.Dummy({0, 0, 6});
  // The grenade is still in hand although the Uzi was picked up after it. With no reserve behind
  // it, this throw empties the slot and the Uzi is drawn.
  range.FireAt(target);
  EXPECT_TRUE(range.WaitUntil([&] { return range.DamageTo(target) > 0; }, 3));
  EXPECT_FALSE(range.Weapons().HasWeapon(Grenade));
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), Uzi);
}

// The one in hand counts as much as those to come, whichever weapon is drawn.
TEST(BackpackWeapon, AThrowablesSlotCountsEveryThrowHeld) {
  FiringRange range;
  range.PickUp(Grenade, 3);
  const BackpackWeaponSlot& grenades = *range.Weapons().FindSlot(Grenade);
  EXPECT_EQ(grenades.Text(), "3");
  EXPECT_THAT(WidgetsAt(range, "Count"), Contains(Field(&Driver::Widget::text, "3")));

  const auto throwOne = [&] {
    range.PullTrigger();
    range.Wait(1.5f);
  };
  throwOne();
  EXPECT_EQ(grenades.Text(), "2");
  range.PickUp(SCAR);
  range.Weapons().SelectWeaponByType(SCAR);
  range.Wait(0.5f);
  // Putting the grenades away must not change the count.
  EXPECT_EQ(grenades.Text(), "2");

  range.Weapons().SelectWeaponByType(Grenade);
  range.Wait(0.5f);
  throwOne();
  range.Weapons().SelectWeaponByType(SCAR);
  range.Wait(0.5f);
  EXPECT_EQ(range.Player().CurrentWeapon().GetWeaponType(), SCAR);
  EXPECT_EQ(grenades.Text(), "1");
}

TEST(BackpackAmmo, PacksFeedEveryGunButNoGrenadesAndAreCappedOnceTheGunIsCarried) {
  FiringRange range;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(range.WalkOver("ammo"));
  // Each pack gives 18 rounds. No Beretta is carried yet, so the reserve may pass the 90 that
  // applies later.
  EXPECT_EQ(range.Reserve(Beretta), 108);
  EXPECT_EQ(range.Reserve(Grenade), 0);

  range.PickUp(Beretta, 9);
  // The 9 rounds of the gun go into its magazine, and the reserve is cut from 108 to 90.
  EXPECT_EQ(range.Reserve(Beretta), 90);
  EXPECT_EQ(range.Weapons().SelectedSlot()->Text(), "90");
}

TEST(BackpackAmmo, AReserveAtItsCapacityLeavesThePackOnTheGround) {
  // A Beretta's magazine holds 9, its reserve 90.
  const struct {
    int rounds;
    bool isTaken;
  } rows[] = {{99, false}, {98, true}};
  // With 99 rounds both magazine and reserve are full. With 98 the reserve holds 89, so the pack
  // is taken for the sake of one round and the rest of it is lost.
  for (const auto& [rounds, isTaken] : rows) {
    SCOPED_TRACE(fmt::format("a Beretta with {} rounds", rounds));
    FiringRange range;
    range.PickUp(Beretta, rounds);
    EXPECT_EQ(range.WalkOver("ammo"), isTaken);
    EXPECT_EQ(range.Reserve(Beretta), 90);
  }
}

TEST(Backpack, TheDeadScatterTheirWeaponsAndOnePackAndTakeNothingBack) {
  FiringRange range;
  Character& bot = range.Dummy({0, 0, 8});
  for (const WeaponType type : {DualUzi, AWP}) range.Arm(bot, type);
  range.Kill(bot);
  // Placed after the death, right under the body, and still not on offer to the dead bot.
  Loot& underTheBody = range.Place<Loot>("loot/weapons/bow", bot.Position());
  EXPECT_FALSE(underTheBody.IsAvailableToBeLooted(&bot));

  range.Wait(1.5f);
  // The DualUzi falls as two single guns, while one ammunition pack covers both weapon types.
  EXPECT_EQ(range.Lying(LootType::Of(Uzi)), 2);
  EXPECT_EQ(range.Lying(LootType::Of(AWP)), 1);
  EXPECT_EQ(
      range.Lying({.lootGenericType = LootGenericType::Ammo, .ammoType = Ammo::Type::Default}), 1);
}

}  // namespace

}  // namespace holdout
