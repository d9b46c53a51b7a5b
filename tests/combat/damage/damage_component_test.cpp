/*
 * Sets off blasts among boxes and fighters and works out the damage from the health they lose. The
 * first test is about how damage falls with distance, the second about who is spared.
 */
#include "combat/damage/damage_component.h"

#include "combat/firing_range.h"

namespace holdout {
namespace {

constexpr const char* kBomb = R"({ "components": { "DamageComponent": {} } })";

TEST(DamageComponent, ABlastWeakensWithDistanceEvenWhenNobodyCausedIt) {
  FiringRange range;
  auto& bomb = range.Make<DamageComponent>(kBomb);
  bomb.Object().SetPosition(range.At({0, 0.5f, 6}));
  // The boxes are 1 across. The last lies past the radius, yet inside the sphere that is searched.
  const auto& inside = range.Breakable({0, 0, 6}, R"("health": 500)");
  const auto& halfway = range.Breakable({2.5f, 0, 6}, R"("health": 500)");
  const auto& outside = range.Breakable({-5, 0, 6}, R"("health": 500)");
  const auto& rim = range.Breakable({0, 0, 1.47f}, R"("health": 500)");

  bomb.SetDamageSettings({.maxRadius = 4, .maxDamage = 50, .minFactor = 0.25f, .damageFactor = 2});
  bomb.Activate(nullptr, false, false);

  // The full damage is 50 × 2 = 100 and distance is measured to the nearest face. The halfway box
  // is 2 away, where the factor is midway between 1 and 0.25: 0.625, so it loses 62.5. The rim box
  // is 4.03 away and gets the minimum, 25.
  EXPECT_NEAR(inside.Health(), 400, 0.1f);
  EXPECT_NEAR(halfway.Health(), 437.5f, 0.1f);
  EXPECT_NEAR(rim.Health(), 475, 0.1f);
  EXPECT_EQ(outside.Health(), 500);
}

TEST(DamageComponent, SparesWhoeverCausedItUnlessToldOtherwise) {
  FiringRange range;
  Character& bystander = range.Dummy({1, 0, 0});
  auto& bomb = range.Make<DamageComponent>(kBomb);
  bomb.Object().SetPosition(range.At(kUp));
  // A minimum factor of 1 switches the falloff off, so everyone hit loses the same 10.
  DamageSettings blast{.maxRadius = 3, .maxDamage = 10, .minFactor = 1};

  bomb.Explode(blast, false, &range.Player(), true);
  EXPECT_EQ(range.DamageTo(range.Player()), 0);
  EXPECT_NEAR(range.DamageTo(bystander), 10, 0.01f);

  blast.isDamagesItself = true;
  bomb.Explode(blast, false, &range.Player(), true);
  // Exactly 10 also confirms that the first blast took nothing.
  EXPECT_NEAR(range.DamageTo(range.Player()), 10, 0.01f);
}

}  // namespace
}  // namespace holdout
