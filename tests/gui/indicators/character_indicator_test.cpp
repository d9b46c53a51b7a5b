/*
 * Places crates or a shooter around a player moved out to open sea and checks which of them get a
 * marker. Markers are matched to their targets by owner, and the tests wait between steps because
 * the handler updates over time. They also check that a marker goes away when its target is
 * opened, destroyed or silent, or when the player dies.
 */
#include <gtest/gtest.h>

#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "gui/indicators/character_indicator_handler.h"
#include "gui/indicators/indicator_item.h"
#include "support/test_match.h"

namespace holdout {

namespace {

/// Far from the island's own crates.
constexpr Vec3 kOpenSea{0, 0, 90};

// Compares addresses, so two crates of the same kind are not confused, and looks at the enabled
// markers alone.
bool IsMarked(const TestMatch& match, const SceneObject& owner) {
  return std::ranges::any_of(match.Find<CharacterIndicatorHandler>().EnabledIndicators(),
                             [&](const Indicator* marker) { return marker->Owner == &owner; });
}

TEST(CharacterIndicator, MarksTheThreeNearestClosedCratesInTheRing) {
  TestMatch match;
  match.Teleport(*match.player, kOpenSea);
  const auto place = [&](std::string_view kind, float east) -> SceneObject& {
    return match.Place(kind, kOpenSea + kRight * east);
  };
  // The numbers are distances east of the player, negative for west. The crate at 6 is on screen
  // and needs no marker, and the trapped one is passed over, so the nearest three are 13, 15 and
  // -16, and 18 misses out.
  const SceneObject& inView = place("loot/crates/cheap", 6);
  const SceneObject& trapped = place("loot/crates/trapped", -13);
  SceneObject& nearest = place("loot/crates/cheap", 13);
  SceneObject& second = place("loot/crates/rich", 15);
  place("loot/crates/cheap", -16);
  const SceneObject& fourth = place("loot/crates/cheap", 18);

  match.Wait(1);
  EXPECT_TRUE(IsMarked(match, nearest));
  for (const SceneObject* crate : {&inView, &trapped, &fourth})
    EXPECT_FALSE(IsMarked(match, *crate));

  nearest.GetComponent<LootCrate>()->Open();
  Destroy(second);
  match.Wait(1.5f);
  EXPECT_FALSE(IsMarked(match, nearest));
  EXPECT_TRUE(IsMarked(match, fourth));
  // With 13 opened and 15 destroyed, -16 and 18 are what is left.
  EXPECT_EQ(Scenes::FindAll<IndicatorItem>().size(), 2u);
}

TEST(CharacterIndicator, PointsAtAShooterUntilItFallsSilentOrThePlayerDies) {
  TestMatch match;
  match.Teleport(*match.player, kOpenSea);
  // Put back where it was meant to be: the game puts a bot ashore.
  Character& shooter = match.AddBot(kOpenSea - kForward * 12.0f);
  shooter.ResetPosition(kOpenSea - kForward * 12.0f);
  match.Wait(1.5f);
  EXPECT_FALSE(match.Has("IndicatorItem"));

  shooter.Reveal();
  match.RunFrames(2);
  // The shooter stands straight behind the player, so the marker sits straight below the middle of
  // the screen.
  EXPECT_LT(Distance(match.Find<IndicatorItem>().Object().LocalPosition(), {0, -250, 0}), 5);
  match.Wait(1.5f);
  EXPECT_FALSE(match.Has("IndicatorItem"));

  shooter.Reveal();
  match.RunFrames(2);
  // Counts inactive markers too. The same number after the death means that the marker was put
  // away for reuse and not destroyed.
  const std::size_t markers = Scenes::FindAll<IndicatorItem>(true).size();
  match.Kill(*match.player, &shooter);
  match.RunFrames(2);
  EXPECT_FALSE(match.Has("IndicatorItem"));
  EXPECT_EQ(Scenes::FindAll<IndicatorItem>(true).size(), markers) << "back in their pool";
}

}  // namespace

}  // namespace holdout
