/*
 * Plays animation controllers written as JSON on one small figure and checks the bones,
 * parameters, events, root motion and limbs that result. A test hands its JSON to Play, changes
 * parameters, lets time pass through the app and then reads the figure back. State callbacks write
 * to a diary in the app's state, because the tests hold no pointer to the callback objects. Root
 * motion is summed by the fixture.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animation_controller.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"
#include "engine/system/app_state.h"
#include "support/test_app.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
  std::vector<std::string> lines;
};

class Bell final : public Component {
 public:
  // Clip events name their handler as text, so Ring has to be listed here to be found.
  static void Describe(Fields<Bell>& fields) { fields.Handler("Ring", &Bell::Ring); }

  void Ring() { ++rings; }

  int rings = 0;
};

}  // namespace

/// Outside the unnamed namespace, so that a state can name it.
class DiaryCallback final : public StateCallback {
  void OnStateEnter(Animator& animator, const StateInfo& state) override {
    // A state without a clip has no length and is written as -1.
    Write(fmt::format("enter {} {}", animator.StateName(), state.clipLength.value_or(-1)));
  }
  void OnStateExit(Animator& animator, const StateInfo& state) override {
    // The exit falls on a frame, not exactly on the exit time, so the time is rounded to one
    // decimal.
    Write(fmt::format("exit {} {:.1f}", animator.StateName(), state.normalizedTime));
  }
  static void Write(std::string line) { AppState<Diary>().lines.push_back(std::move(line)); }
};

namespace {

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    // The type must be registered before Play reads a controller that names it.
    TypeRegistry::Current().Add<DiaryCallback>();
    animator.OnRootMotion.Subscribe([this](Vec3 step) { covered += step; });
  }

  void Play(std::string_view json) {
    // Mistakes in the JSON are thrown from here as ContentError, which the last test relies on.
    animator.SetController(AnimationController::Read(DataNode::Parse(json)));
  }
  // Only for bones that exist, since the pointer is used without a check.
  SceneObject& Bone(std::string_view name) const { return *animator.FindBone(name); }

  TestApp app;
  // At rest the Arm is at height 2, the Elbow at 1 and the Hand at 0. The two parts of the limb
  // are one unit long each, so the hand reaches at most 2 from the Arm. The cube supplies the
  // renderer for the material test.
  Animator& animator = app.Make<Animator>(R"({
    "components": { "Animator": {}, "MeshRenderer": { "model": "shapes/cube" } },
    "children": { "Arm": { "position": [0, 2, 0], "children": {
      "Elbow": { "position": [0, -1, 0], "children": { "Hand": { "position": [0, -1, 0] } } } } } }
  })");
  Vec3 covered = kZero;
};

TEST_F(AnimatorTest, TriggersLatchUntilUsedOrResetAndOneMovesEveryLayer) {
  // A comma joins conditions that must all hold. Gear starts at 0 and so holds back both layers.
  Play(R"({ "parameters": { "Go": "trigger", "Gear": 0 }, "layers": [
    { "states": { "A": {}, "B": {} }, "transitions": { "to": "B", "when": "Go, Gear > 1" } },
    { "states": { "A": {}, "B": {} }, "transitions": { "to": "B", "when": "Gear == 2, Go" } }] })");
  // A trigger set while the animator is disabled is kept, and it stays set through the steps that
  // follow because no transition can use it yet. A parameter the controller lacks is ignored and
  // reads as 0.
  animator.SetEnabled(false);
  animator.SetTrigger("Go");
  animator.SetFloat("Unheard of", 3);
  app.Step();
  animator.SetEnabled(true);
  app.Step(5);
  EXPECT_TRUE(animator.GetBool("Go"));
  EXPECT_EQ(animator.GetFloat("Unheard of"), 0);

  // With Gear at 2 the trigger is the one condition still missing, so staying in A shows that the
  // reset worked.
  animator.ResetTrigger("Go");
  animator.SetInteger("Gear", 2);
  app.Step();
  EXPECT_EQ(animator.StateName(), "A");

  animator.SetTrigger("Go");
  app.Step();
  EXPECT_EQ(animator.StateName(0), "B");
  // The second layer must still see the trigger after the first has used it; it is cleared only
  // once both have moved.
  EXPECT_EQ(animator.StateName(1), "B");
  EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(AnimatorTest, LeavesAStateAtItsExitTimeWithCallbacksAndACrossFade) {
  // The clip lasts 2 seconds and the exit is at 0.5 of it, so the fade begins after 1 second and
  // takes another.
  Play(R"({ "clips": { "out": { "length": 2, "bones": { "Arm": { "position": [4, 0, 0] } } } },
    "layers": { "states": { "Out": { "clip": "out", "callbacks": "DiaryCallback" },
                            "Rest": { "callbacks": "DiaryCallback" } },
                "transitions": { "from": "Out", "to": "Rest", "exit": 0.5, "fade": 1 } } })");
  app.Wait(0.9f);
  // Clip positions are added to the rest pose: (0, 2, 0) plus (4, 0, 0).
  EXPECT_EQ(Bone("Arm").LocalPosition(), Vec3(4, 2, 0));

  app.Wait(0.35f);
  // At 1.25 seconds a quarter of the fade is done. Rest has no clip and pulls towards the rest
  // pose, so x is about 4 * 0.75 = 3.
  EXPECT_NEAR(Bone("Arm").LocalPosition().x, 3, 0.1);
  // Exit comes before enter, and both are written when the fade starts, not when it ends.
  EXPECT_THAT(AppState<Diary>().lines, ElementsAre("enter Out 2", "exit Out 0.5", "enter Rest -1"));
}

TEST_F(AnimatorTest, AnEventFiresOncePerPassAndToOneReceiver) {
  Bell& first = animator.Object().AddComponent<Bell>();
  Bell& second = animator.Object().AddComponent<Bell>();
  // Toll rings at the start of each pass: at 0, 0.5 and 1 second, which makes 3 within 1.2
  // seconds. Last rings once, at its end.
  Play(R"({ "parameters": { "Stop": false },
    "clips": { "toll": { "length": 0.5, "loop": true, "events": { "Ring": 0 } },
               "last": { "length": 0.2, "events": { "Ring": 1 } } },
    "layers": { "states": { "Toll": "toll", "Last": "last" },
                "transitions": { "to": "Last", "when": "Stop", "fade": 1 } } })");
  app.Wait(1.2f);
  EXPECT_EQ(first.rings, 3);

  animator.SetBool("Stop", true);
  app.Wait(2);
  // Toll is still fading out for a second, but the count rises only by the one ring of Last: a
  // state that is being left fires no more events.
  EXPECT_EQ(first.rings, 4);
  EXPECT_EQ(second.rings, 0);
}

TEST_F(AnimatorTest, RootMotionIsReportedAtFullSpeedBetweenDirectionsAndNeverApplied) {
  Play(R"({ "parameters": { "X": 0, "Y": 0, "Pace": 1.5 },
    "clips": { "idle": {}, "north": { "move": [0, 0, 2] }, "east": { "move": [2, 0, 0] },
               "south": { "move": [0, 0, -2] } },
    "layers": { "states": { "Walk": { "by": ["X", "Y"], "speed": "Pace", "smoothing": 1,
      "blend": { "idle": [0, 0], "north": [0, 1], "east": [1, 0], "south": [0, -1] } } } } })");
  // North moves 2 a second and Pace is 1.5, so 60 steps, one second, cover 3. Half a stick mixes
  // south evenly with idle and covers 1.5. On the diagonal each axis covers 3 * 0.7071 = 2.121,
  // which is again 3 in length.
  const std::pair<Vec2, Vec3> cases[] = {{{0, 0}, {0, 0, 0}},
                                         {{0, 1}, {0, 0, 3}},
                                         {{0, -0.5f}, {0, 0, -1.5f}},
                                         {{0.7071f, -0.7071f}, {2.121f, 0, -2.121f}}};
  for (const auto& [stick, expected] : cases) {
    covered = kZero;
    animator.SetFloat("X", stick.x);
    animator.SetFloat("Y", stick.y);
    app.Step(60);
    EXPECT_NEAR(Distance(covered, expected), 0, 0.01) << stick.x << " " << stick.y;
  }
  // The object has not moved; acting on the reported steps is left to the subscriber.
  EXPECT_EQ(animator.Position(), kZero);
}

TEST_F(AnimatorTest, LayersReplaceWithinTheirMaskOrAdd) {
  // Mix puts the Arm a quarter of the way from low to high: 8 * 0.25 = 2, on top of its rest
  // height. The second layer replaces the Hand's scale with 5 but may not touch the Arm. The third
  // turns the Elbow by 20 and the additive fourth adds 20 more.
  Play(R"({ "parameters": { "Mix": 0.25 },
    "clips": { "low": { "bones": { "Arm": { "position": [0, 0, 0] }, "Hand": { "scale": 2 } } },
               "high": { "bones": { "Arm": { "position": [8, 0, 0] }, "Hand": { "scale": 5 } } },
               "turn": { "bones": { "Elbow": { "rotation": [0, 20, 0] } } } },
    "layers": [{ "states": { "Blend": { "by": "Mix", "blend": { "high": 1, "low": 0 } } } },
               { "mask": ["Hand"], "states": { "High": "high" } },
               { "states": { "Turn": "turn" } },
               { "additive": true, "states": { "Turn": "turn" } }] })");
  app.Step(2);
  EXPECT_EQ(Bone("Arm").LocalPosition(), Vec3(2, 2, 0));
  EXPECT_EQ(Bone("Hand").LocalScale(), Vec3(5));
  EXPECT_NEAR(Bone("Elbow").LocalEulerAngles().y, 40, 0.01);
}

TEST_F(AnimatorTest, ClipsDriveParametersAndTheMaterial) {
  Play(R"({ "parameters": { "Opacity": 1 }, "layers": { "states": { "Fade": "fade" } },
    "clips": { "fade": { "parameters": { "Opacity": [1, 0] }, "material": { "_Alpha": [0, 4] } } } })");
  // The clip gives no length and runs for one second, so 15 steps are a quarter of it: opacity
  // falls from 1 to 0.75 and alpha rises from 0 to 1. Past its end the clip holds its last value.
  app.Step(15);
  EXPECT_NEAR(animator.GetFloat("Opacity"), 0.75, 0.001);
  EXPECT_NEAR(animator.GetComponent<Renderer>()->SharedMaterial()->GetFloat("_Alpha"), 1, 0.001);
  app.Wait(1);
  EXPECT_EQ(animator.GetFloat("Opacity"), 0);
}

TEST_F(AnimatorTest, RebindingFindsNewBonesAndKeepsTheRestPoseOfOldOnes) {
  // Tail does not exist yet, which is no error. Once bound, it copies the Arm's offset with x
  // reversed.
  Play(R"({ "layers": { "states": { "Wag": "wag" } }, "clips": { "wag": { "bones": {
    "Arm": { "position": [1, 0, 0] }, "Tail": { "mirror": "Arm" } } } } })");
  app.Step();
  SceneObject& tail = SceneObject::Create("Tail", &animator.Object());
  animator.Rebind();
  app.Step();
  EXPECT_EQ(tail.LocalPosition(), Vec3(-1, 0, 0));
  // Had the rebind taken the already moved Arm as its rest pose, x would be 2 here.
  EXPECT_EQ(Bone("Arm").LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(AnimatorTest, ALimbReachesItsGoalOrStretchesTowardsIt) {
  Play(R"({ "limbs": { "LeftHand": { "bones": ["Arm", "Elbow", "Hand"], "bend": [0, -1, 0] } } })");
  Vec3 goal(0, 2, 1.2f);
  // The goal is captured by reference, so the values assigned below take effect on the next step.
  animator.OnPlaceLimbs.Subscribe([&] { animator.PlaceLimb(Limb::LeftHand, goal); });
  app.Step();
  EXPECT_NEAR(Distance(Bone("Hand").Position(), goal), 0, 0.001);
  // The goal is 1.2 from the Arm, so the Elbow lies 0.6 along the way and √(1 - 0.36) = 0.8 to the
  // side. The bend direction puts that side below: 2 - 0.8 = 1.2.
  EXPECT_NEAR(Distance(Bone("Elbow").Position(), {0, 1.2f, 0.6f}), 0, 0.001);

  // Out of reach: the limb is stretched straight towards the goal, and the hand stops 2 from the
  // Arm.
  goal = {9, 2, 0};
  app.Step();
  EXPECT_NEAR(Distance(Bone("Hand").Position(), {2, 2, 0}), 0, 0.001);

  // A goal that is not a number leaves the limb in its pose, with the hand back at the origin.
  goal = Vec3(std::nanf(""));
  app.Step();
  EXPECT_NEAR(Length(Bone("Hand").Position()), 0, 0.001);
}

TEST_F(AnimatorTest, MistakesInAStateMachineAreNamed) {
  // Animator is a known type but no state callback, so being registered is not enough.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "layers": { "states": { "Run": "sprint" } } })", R"(Run: no clip "sprint")"},
      {R"({ "layers": { "states": { "A": {} }, "transitions": { "to": "B" } } })", "no state"},
      {R"({ "layers": { "states": { "A": { "speed": "Pace" } } } })", R"(no parameter "Pace")"},
      {R"({ "layers": { "states": { "A": { "callbacks": "Animator" } } } })", "no state callback"},
      {R"({ "clips": { "hop": { "length": 0 } } })", "hop: the length"},
      {R"({ "clips": { "hop": { "bones": { "Arm": { "turn": 1 } } } } })", "hop: Arm: no field"}};
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { Play(json); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace holdout
