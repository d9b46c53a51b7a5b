/*
 * Drives the fighter state machine through its parameters alone, with no match or character around
 * it. Each test sets floats, bools or triggers, steps the app, and then reads the distance
 * covered, the state's name or a bool that the machine itself sets. The fixture builds a new app
 * and animator for each test, so no parameter carries over.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/test_app.h"

namespace holdout {
namespace {

/// The shipped state machine on a skin that no camera sees.
class FighterMachine : public testing::Test {
 protected:
  FighterMachine() {
    // Adds up the length of each step, so the total is the path covered and does not depend on its
    // direction.
    animator.OnRootMotion.Subscribe([this](Vec3 step) { covered += Length(step); });
  }

  float DistanceInOneSecond() {
    covered = 0;
    app.Step(60);
    return covered;
  }

  // Must stay above the animator, which is made from it: members are initialised in the order of
  // declaration.
  TestApp app;
  Animator& animator = app.Make<Animator>(R"({
    "components": { "Animator": { "controller": "fighter" } },
    "children": { "Skin": "fighters/soldier", "Rig": "fighters/rig" }
  })");
  float covered = 0;
};

TEST_F(FighterMachine, CoversTheSameGroundInEveryDirectionWhateverElseItDoes) {
  animator.SetFloat("MovingSpeed", 2);
  for (const char* doing : {"Swiming", "T_landing", "Shot", "AutoAttack", "Reloading", "Drink"}) {
    for (int heading = 0; heading < 360; heading += 25) {
      const Vec3 direction = Euler(0, heading, 0) * kForward;
      animator.SetFloat("SpeedX", direction.x);
      animator.SetFloat("SpeedY", direction.z);
      animator.SetBool(doing, true);
      EXPECT_NEAR(DistanceInOneSecond(), 6.14, 0.01) << doing << " " << heading;
      animator.SetBool(doing, false);
    }
  }
}

TEST_F(FighterMachine, EndsOnTheGroundWhenAWholeDropComesInOneFrame) {
  for (const char* trigger : {"T_landing", "T_planer_open", "T_free_flight", "T_fly"}) {
    // No frame runs between these calls, so all four triggers are pending together at the next
    // update.
    animator.SetTrigger(trigger);
  }
  app.Wait(1);
  EXPECT_EQ(animator.StateName(), "Ground");
}

TEST_F(FighterMachine, HidesTheWeaponForAsLongAsADanceLasts) {
  animator.SetTrigger("Drink");
  app.Wait(0.5f);
  animator.SetTrigger("T_dance_hype");
  app.Wait(0.5f);
  EXPECT_TRUE(animator.GetBool("IsHided"));

  animator.SetTrigger("T_stop_dance");
  app.Wait(0.5f);
  EXPECT_FALSE(animator.GetBool("IsHided"));
}

}  // namespace
}  // namespace holdout
