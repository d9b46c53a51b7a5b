/*
 * Checks the order of component hooks, and what happens to references, events and routines when
 * things are destroyed in the middle of them. Witness writes a line for each hook into the
 * fixture's list and may then run an action registered for that line, which lets a test interfere
 * at an exact moment. The tests build objects, clear the list with Take(), run frames, and compare
 * the new lines with the expected order.
 */
#include <gmock/gmock.h>

#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"
#include "support/test_app.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each of its hooks, and lets the test act inside them.
class Witness final : public Component {
 public:
  // Belongs to the running app's state, so the actions end with the app, while the list it points
  // to is the fixture's and stays readable afterwards.
  struct Notes {
    std::vector<std::string>* hooks = nullptr;
    std::map<std::string, std::function<void(Witness&)>> actions;
  };

  static void Describe(Fields<Witness>& fields) { fields.Add("other", &Witness::other); }

  // Writes the line before running its action, so whatever the action causes is listed after it.
  // An action runs each time its line comes up, not just once.
  void Note(const std::string& what) {
    const std::string line = Name() + " " + what;
    Notes& notes = AppState<Notes>();
    notes.hooks->push_back(line);
    if (notes.actions.contains(line)) notes.actions[line](*this);
  }
  void Hear(int value) { Note(std::to_string(value)); }

  Ref<Witness> other;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

class LifeCycle : public testing::Test {
 protected:
  LifeCycle() {
    app.emplace();
    // The type has to be known before JSON can name it as a component.
    TypeRegistry::Current().Add<Witness>();
    AppState<Witness::Notes>().hooks = &hooks;
  }

  /// "A" with its child "B"; each refers to the other.
  Witness& MakePair() {
    return app->Make<Witness>(R"({"name": "A", "components": {"Witness": {"other": "B"}},
        "children": {"B": {"components": {"Witness": {"other": ".."}}}}})");
  }
  Witness& MakeOne(const std::string& name) {
    return SceneObject::Create(name).AddComponent<Witness>();
  }
  static void On(const std::string& line, std::function<void(Witness&)> action) {
    AppState<Witness::Notes>().actions[line] = std::move(action);
  }
  std::vector<std::string> Take() { return std::exchange(hooks, {}); }

  // Declared before the app, and so destroyed after it: hooks that run while the app shuts down
  // still write here.
  std::vector<std::string> hooks;
  // Optional, so that a test can end the app early and read what its end caused.
  std::optional<TestApp> app;
};

TEST_F(LifeCycle, HooksRunInTheirOrderFromCreationToQuitting) {
  MakePair();
  EXPECT_THAT(Take(), ElementsAre("A create", "B create", "A enable", "B enable"));
  // Long enough for one physics step but not for two, so "step" comes up once for each witness.
  app->App().RunFrame(0.025f);
  EXPECT_THAT(Take(), ElementsAre("A start", "B start", "A step", "B step", "A update", "B update",
                                  "A late", "B late"));
  // Every witness hears of quitting before the first one is disabled, and all are disabled before
  // the first is destroyed.
  app.reset();
  EXPECT_THAT(Take(),
              ElementsAre("A quit", "B quit", "A disable", "B disable", "A destroy", "B destroy"));
}

TEST_F(LifeCycle, AnInactiveObjectIsCreatedAtItsFirstActivation) {
  SceneObject& object = app->Make(R"({"active": false, "components": {"Witness": {}}})", "A");
  app->Step();
  EXPECT_THAT(Take(), IsEmpty());
  // Switching on and off within a frame repeats enable and disable at once, but create comes only
  // the first time and start waits for the next frame.
  object.SetActive(true);
  object.SetActive(false);
  object.SetActive(true);
  app->Step();
  EXPECT_THAT(Take(), ElementsAre("A create", "A enable", "A disable", "A enable", "A start",
                                  "A step", "A update", "A late"));
}

TEST_F(LifeCycle, AComponentThatDisablesItselfAtCreationNeverRuns) {
  On("A create", [](Witness& self) { self.SetEnabled(false); });
  MakeOne("A");
  app->Step(2);
  // Disabled before it was ever enabled, so neither enable nor disable is heard.
  EXPECT_THAT(Take(), ElementsAre("A create"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndItsHooksSeeLiveReferences) {
  const Ref<Witness> a = MakePair();
  // Destroy() only marks the tree: both witnesses still finish their update and late hooks.
  On("A update", [](Witness& self) { Destroy(self.Object()); });
  // A has already had its destroy hook here, yet B can still reach it through its reference.
  On("B destroy", [](Witness& self) { self.other->Note("still here"); });
  Take();
  app->Step();
  EXPECT_THAT(Take(),
              ElementsAre("A start", "B start", "A update", "B update", "A late", "B late",
                          "A disable", "B disable", "A destroy", "B destroy", "A still here"));
  EXPECT_EQ(Scenes::ObjectCount(), 0);

  // A new object must not bring the old reference back to life, so it stays null and differs from
  // the new one.
  const Ref<Witness> newer = MakeOne("C");
  EXPECT_TRUE(a == nullptr && a != newer);
  EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(LifeCycle, AHookMayDestroyTheTreeThatIsBeingDestroyed) {
  Witness& a = MakePair();
  // Destroys the parent A, which contains B, while B itself is being destroyed. Each hook must
  // still come just once for each of them.
  On("B disable", [](Witness& self) { DestroyNow(self.other->Object()); });
  Take();
  DestroyNow(a.other->Object());
  EXPECT_THAT(Take(), ElementsAre("B disable", "A disable", "A destroy", "B destroy"));
  app->Step();
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifeCycle, DelayedDestructionCountsScaledTime) {
  const Ref<Witness> a = MakeOne("A");
  Time::SetScale(0.5f);
  // One second at half speed takes two real seconds: still there after 1.9, gone after 2.1.
  Destroy(a->Object(), 1);
  app->Wait(1.9f);
  EXPECT_TRUE(a);
  app->Wait(0.2f);
  EXPECT_FALSE(a);
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
  MakePair();
  On("B start", [](Witness&) { throw std::runtime_error("oops"); });
  app->Step();
  EXPECT_THAT(app->TakeErrors(), ElementsAre("A/B/Witness: oops"));
  // The hook that threw costs the witness nothing more: B still gets the rest of its frame.
  EXPECT_EQ(hooks.back(), "B late");
}

TEST_F(LifeCycle, AnEventIsRaisedOverASnapshotAndSkipsOwnersThatAreGone) {
  // Held by pointer so that a listener can delete the event while it is being raised.
  auto event = std::make_unique<Event<int>>();
  Witness& a = MakeOne("A");
  Witness& b = MakeOne("B");
  Witness& c = MakeOne("C");
  for (Witness* witness : {&a, &b, &c, &c, &c}) event->Subscribe(witness, &Witness::Hear);
  // Takes away one of C's three subscriptions, not all, so C is heard twice below.
  event->Unsubscribe(&c, &Witness::Hear);
  On("A 1", [&](Witness&) {
    // B is next in the snapshot but gone by its turn, so it is skipped, while C is still called
    // although the event no longer exists.
    DestroyNow(b);
    event.reset();
  });
  Take();
  (*event)(1);
  EXPECT_THAT(Take(), ElementsAre("A 1", "B disable", "B destroy", "C 1", "C 1"));
}

Routine Inner(Witness& witness) {
  co_await Seconds(0.5f);
  witness.Hear(2);
}

// Hears 1 before its first wait, 2 when the inner routine has waited half a second, and 3 a frame
// later.
Routine Counting(Witness& witness) {
  witness.Hear(1);
  co_await Inner(witness);
  co_await NextFrame();
  witness.Hear(3);
}

TEST_F(LifeCycle, ARoutineRunsAtOnceAndSurvivesDisablingButNotDeactivation) {
  Witness& a = MakeOne("A");
  // A disabled component gets no updates, which keeps the list down to what the routine says.
  a.SetEnabled(false);
  Take();
  const RoutineHandle routine = a.StartRoutine(Counting(a));
  app->Wait(0.45f);
  EXPECT_THAT(Take(), ElementsAre("A 1"));
  // 0.45 + 0.1 passes the half second and leaves time for the frame that brings 3.
  app->Wait(0.1f);
  EXPECT_THAT(Take(), ElementsAre("A 2", "A 3"));
  EXPECT_FALSE(routine.IsRunning());

  a.StartRoutine(Counting(a));
  // Deactivating the object ends the routine for good: switching it on again doesn't resume it, so
  // 2 and 3 never come.
  a.Object().SetActive(false);
  a.Object().SetActive(true);
  app->Wait(1);
  EXPECT_THAT(Take(), ElementsAre("A 1"));
}

TEST_F(LifeCycle, ARoutineEndsWhenItDestroysItsObjectOrThrows) {
  On("A 2", [](Witness& self) { DestroyNow(self.Object()); });
  On("B 2", [](Witness&) { throw std::runtime_error("oops"); });
  for (Witness* witness : {&MakeOne("A"), &MakeOne("B")}) {
    witness->SetEnabled(false);
    witness->StartRoutine(Counting(*witness));
  }
  Take();
  app->Wait(1);
  // Neither routine reaches 3. A has no disable line because it was disabled already, and B's
  // exception ends in the log.
  EXPECT_THAT(Take(), ElementsAre("A 2", "A destroy", "B 2"));
  EXPECT_THAT(app->TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(LifeCycle, ACopysInnerReferencesFollowItAndOuterOnesStay) {
  Witness& a = MakePair();
  // The copy includes both objects, so its references lead to each other and not to the originals.
  Witness& whole = Instantiate(a);
  EXPECT_NE(whole.other, a.other);
  EXPECT_EQ(whole.other->other, &whole);
  // Only B is copied here. A is outside the copy, so the reference still leads to the original.
  EXPECT_EQ(Instantiate(*a.other).other, &a);
}

TEST_F(LifeCycle, AnUnloadedSceneTakesOnlyWhatWasParentedIntoIt) {
  Scenes::Load("annex");
  const Ref<Witness> inside = MakeOne("Inside");
  const Ref<Witness> outside = MakeOne("Outside");
  // Its new parent is in the loaded scene, so the object now goes when that scene does.
  inside->Object().SetParent(Scenes::Find("Hall/Shelf"));
  Scenes::Unload("annex");
  EXPECT_FALSE(inside);
  EXPECT_TRUE(outside);
  EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST(Pose, IsKeptInTheWorldOrInTheParentAsAsked) {
  TestApp app;
  SceneObject& parent =
      app.Make(R"({"position": [10, 0, 0], "rotation": 90, "scale": [2, 2, -2]})");
  SceneObject& child = app.Make(R"({"position": [12, 0, 0]})");

  child.SetParent(&parent);
  EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4);
  // The child is 2 away in world x, which is the turned parent's z. Divided by the scale of -2,
  // that gives -1.
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, -1}), 1e-4);
  EXPECT_EQ(child.WorldScale(), kOne);

  // A scale of zero can't be undone, so the child ends up at the parent's position whatever is
  // asked, without invalid numbers.
  parent.SetLocalScale(kZero);
  child.SetPosition({1, 2, 3});
  EXPECT_EQ(child.Position(), Vec3(10, 0, 0));

  child.SetLocalPosition(kUp);
  // The local position is kept as it is and, without a parent, becomes the world position.
  child.SetParent(nullptr, Keep::LocalPose);
  EXPECT_EQ(child.Position(), kUp);
}

}  // namespace
}  // namespace holdout
