/*
 * Has the player pick up, use, interrupt and throw out supplies, and checks the health, the stacks
 * and the model of the weapon in hand. Using a supply starts a cast that takes game time, and its
 * effect and cost come only if that runs to its end. Each test gets a fresh range from the
 * fixture.
 */
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/firing_range.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/weapons/weapon_element.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;

class Supplies : public ::testing::Test {
 protected:
  bool IsCasting() { return range.Player().Info().characterSupplyHandler->SupplyIsActivating(); }
  void Hurt(float amount) { range.Player().GetCharacterHealth().ChangeHpAmount(-amount); }
  float HealthLost() { return range.HealthLost(range.Player()); }

  // Waits for the cast to end, at most 4 seconds; a cast that was refused returns at once.
  void Use(SupplyType type) {
    range.Supplies().ConsumeSupplyByType(type);
    range.WaitUntil([&] { return !IsCasting(); }, 4);
  }

  std::vector<int> Stacks() {
    std::vector<int> counts;
    for (const auto& slot : range.Supplies().SupplySlots())
      counts.push_back(slot->ContainerCount());
    return counts;
  }

  FiringRange range;
};

TEST_F(Supplies, AUsedStackTakesSuppliesAgainAndAnEmptiedOneGivesUpItsSlot) {
  for (int i = 0; i < 3; ++i) range.WalkOver("supplies/medkit");
  for (const char* name : {"weapons/uzi", "weapons/awp", "weapons/bow", "supplies/small_shield"}) {
    range.WalkOver(name);
  }
  // Three medkits fill a stack, and three weapons and two kinds of supplies fill the slots, so a
  // fourth medkit has nowhere to go.
  EXPECT_FALSE(range.WalkOver("supplies/medkit"));

  Hurt(70);
  Use(SupplyType::health);
  EXPECT_EQ(HealthLost(), 0);
  EXPECT_TRUE(range.WalkOver("supplies/medkit"));
  EXPECT_THAT(Stacks(), ElementsAre(3, 1));

  Use(SupplyType::shield);
  EXPECT_EQ(range.Player().GetComponent<CharacterShield>()->CurrentShield(), 25);
  EXPECT_TRUE(range.WalkOver("supplies/medkit"));
  // The numbers are as before, but the 1 is now a medkit: the used shield gave up its slot and the
  // new medkit started a second stack there. That is why the next shield is refused.
  EXPECT_THAT(Stacks(), ElementsAre(3, 1));
  EXPECT_FALSE(range.WalkOver("supplies/small_shield"));

  range.Supplies().ThrowOutLoot(*range.Supplies().GetAnyHealth(), true, nullptr);
  EXPECT_EQ(range.Lying(LootType::Of(HealthKitType::Medkit)), 3);
  EXPECT_TRUE(range.WalkOver("supplies/medkit"));
  // The full stack of 3 was thrown out, and the medkit picked up again joined the single one that
  // stayed.
  EXPECT_THAT(Stacks(), ElementsAre(2));
}

TEST_F(Supplies, ACastThatIsNeedlessOrInterruptedCostsNothing) {
  range.WalkOver("supplies/bandage");
  // At full health there is nothing to heal, so no cast begins.
  range.Supplies().ConsumeSupplyByType(SupplyType::health);
  EXPECT_FALSE(IsCasting());

  const Weapon& grenade = range.PickUp(WeaponType::Grenade, 1);
  const SceneObject& model = *grenade.Elements().at(0)->Object().Find("Model");
  Hurt(50);
  range.Supplies().ConsumeSupplyByType(SupplyType::health);
  range.Wait(0.5f);
  EXPECT_TRUE(IsCasting());
  EXPECT_FALSE(model.IsActiveSelf());

  range.SetKey(Key::W, true);
  range.SetKey(Key::W, false);
  EXPECT_FALSE(IsCasting());
  EXPECT_TRUE(model.IsActiveSelf());
  range.Wait(1.5f);
  EXPECT_EQ(HealthLost(), 50);
  EXPECT_THAT(Stacks(), ElementsAre(1));
  EXPECT_FALSE(range.Supplies().GetAnyHealth()->IsDisabled());
}

TEST_F(Supplies, TheNextGrenadeStaysOutOfHandUntilABandagingBegunRightAfterAThrowEnds) {
  range.WalkOver("supplies/bandage");
  const Weapon& grenade = range.PickUp(WeaponType::Grenade, 2);
  const SceneObject& model = *grenade.Elements().at(0)->Object().Find("Model");
  Hurt(50);
  range.PullTrigger();
  range.Wait(0.1f);
  EXPECT_FALSE(model.IsActiveSelf());

  range.Supplies().ConsumeSupplyByType(SupplyType::health);
  ASSERT_TRUE(IsCasting());
  // A second after a throw the next grenade would normally be in hand, so the model is still
  // hidden here because of the cast.
  range.Wait(1);
  EXPECT_TRUE(IsCasting());
  EXPECT_FALSE(model.IsActiveSelf());

  range.WaitUntil([&] { return !IsCasting(); }, 2);
  EXPECT_EQ(HealthLost(), 20);
  EXPECT_TRUE(model.IsActiveSelf());
}

TEST_F(Supplies, ASecondTinMakesTheHealingLastLongerNotWorkFaster) {
  for (int i = 0; i < 2; ++i) range.WalkOver("supplies/energy_tin");
  // Deep enough that full health never cuts the healing short.
  Hurt(99);
  Use(SupplyType::health);
  EXPECT_EQ(HealthLost(), 89);

  Use(SupplyType::health);
  range.Wait(0.5f);
  EXPECT_EQ(HealthLost(), 74);
  range.Wait(2);
  EXPECT_EQ(HealthLost(), 64);
  range.Wait(9);
  // The last two waits heal 10 in 2 seconds and 45 in 9, which is 5 a second both times: the
  // second tin adds time, not speed.
  EXPECT_EQ(HealthLost(), 19);
}

}  // namespace

}  // namespace holdout
