/*
 * Checks merging and rarity upgrades against a small catalogue written in the test, so the
 * expected numbers can be worked out from the text below. Merging looks a recipe up by a pair of
 * kinds, while an upgrade changes the rarity, points and damage factor of the weapon passed in.
 */
#include "combat/weapons/weapons_controller.h"

#include "combat/weapons/weapon.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using enum WeaponRarity;

// The heavier of the two Uzi recipes comes first, so taking the first match would give the wrong
// result. The Uzi and Bow recipe is there to be refused, because its two kinds differ.
constexpr const char* kCatalogue = R"({ "components": { "WeaponsController": {
  "mergeRecipes": [
    { "weight": 2, "firstWeapon": "Uzi", "secondWeapon": "Uzi", "resultWeapon": "DualMP5" },
    { "weight": 1, "firstWeapon": "Uzi", "secondWeapon": "Uzi", "resultWeapon": "DualUzi" },
    { "firstWeapon": "Uzi", "secondWeapon": "Bow", "resultWeapon": "Crossbow" }],
  "ignorableWeapons": ["Mine"],
  "rarityWeapons": [{ "weaponType": "SCAR", "raritySettings": { "steps": [
    { "rarity": "White", "accruedPoints": 60 },
    { "rarity": "Green", "pointsToUpgrade": 100, "damageFactor": 1.5 },
    { "rarity": "Blue", "pointsToUpgrade": 200, "damageFactor": 2 }] } }] } } })";

TEST(WeaponsController, MergesOnlyTwoOfAKindAndPrefersTheLightestRecipe) {
  TestGame game(EmptyScene());
  const auto& catalogue = game.Make<WeaponsController>(kCatalogue);

  EXPECT_EQ(catalogue.GettMergeRecipe(WeaponType::Uzi, WeaponType::Uzi)->resultWeapon,
            WeaponType::DualUzi);
  EXPECT_EQ(catalogue.GettMergeRecipe(WeaponType::Uzi, WeaponType::Bow), nullptr);
  // This catalogue lists no weapon templates, and the power of a kind without one is -1.
  EXPECT_EQ(catalogue.GetWeaponPowerByType(WeaponType::Uzi), -1);
}

TEST(WeaponsController, AnotherCopyRaisesRarityByRankOrByPoints) {
  struct State {
    WeaponRarity rarity;
    float points;
    // Cases that leave this out expect the factor to remain 1, even where the rarity changes.
    float damageFactor = 1;
  };
  struct Case {
    const char* name;
    const char* type;
    State before;
    WeaponRarity copy;
    State after;
  };
  // A White copy of a White SCAR adds 60 points, and each step taken uses up its price. From 50
  // the sum is 110, which pays 100 for Green and leaves 10. From 250 it is 310, which pays 100 and
  // then 200, reaching Blue with 10 left. A rarer copy hands over its rarity directly and leaves
  // the points alone.
  const Case cases[] = {
      {"too few points", "SCAR", {White, 0}, White, {White, 60}},
      {"one step", "SCAR", {White, 50}, White, {Green, 10, 1.5f}},
      {"two steps", "SCAR", {White, 250}, White, {Blue, 10, 2}},
      {"a rarer copy", "SCAR", {White, 50}, Blue, {Blue, 50}},
      {"at the top", "SCAR", {Orange, 0}, White, {Orange, 0}},
      {"a rarity without a step", "SCAR", {Violet, 0}, Violet, {Violet, 0}},
      {"a kind without a ladder", "AWP", {White, 0}, White, {White, 0}},
      {"a kind that never changes", "Mine", {White, 0}, Blue, {White, 0}},
  };
  TestGame game(EmptyScene());
  const auto& catalogue = game.Make<WeaponsController>(kCatalogue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new weapon, so a damage factor raised by one case cannot leak into the
    // next.
    auto& weapon = game.Make<Weapon>(std::string(R"({ "components": { "Weapon": { "type": ")") +
                                     c.type + R"(" } } })");
    weapon.SetCurrentRarity(c.before.rarity);
    weapon.SetRatiryPoints(c.before.points);

    catalogue.UpgradeWeaponRarity(weapon, c.copy);

    EXPECT_EQ(weapon.CurrentRarity(), c.after.rarity);
    EXPECT_EQ(weapon.RatiryPoints(), c.after.points);
    EXPECT_EQ(weapon.GetDamageSettings().damageFactor, c.after.damageFactor);
  }
}

}  // namespace
}  // namespace holdout
