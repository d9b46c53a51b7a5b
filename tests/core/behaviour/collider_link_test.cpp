/*
 * Checks how two linked colliders report contacts to the handlers on each side, and how a
 * behaviour scales its own time. The fixture keeps a trigger zone at the origin and a visitor
 * outside it; moving the visitor in and out produces the contacts, and Listener records them as
 * text so that order and repetition can be compared.
 */
#include "core/behaviour/collider_link.h"

#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : BaseBehaviour {
  std::vector<std::string> heard;

  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override {
    heard.push_back("enter " + other.Name());
  }
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override {
    // An exit without a collider means that the contact was closed from outside, not by the two
    // shapes parting.
    heard.push_back((collider != nullptr ? "exit " : "closed ") + other.Name());
  }
};

class ColliderLinkTest : public testing::Test {
 protected:
  Listener& Listen(ColliderLink& link, const std::string& name) {
    Listener& listener = SceneObject::Create(name).AddComponent<Listener>();
    link.AddHandler(listener);
    return listener;
  }
  void MoveVisitor(Vec3 position) {
    visitor.Object().SetPosition(position);
    // Contacts are found as game time passes, so a move has no effect on the listeners until this
    // wait.
    game.Wait(0.1f);
  }

  // The game has to be declared before the two links, since members are initialised in this order
  // and both are made through it.
  TestGame game{EmptyScene()};
  ColliderLink& zone = game.Make<ColliderLink>(
      R"({"components": {"SphereCollider": {"isTrigger": true}, "ColliderLink": {}}})");
  ColliderLink& visitor = game.Make<ColliderLink>(R"({"position": [9, 0, 0], "components": {
      "RigidBody": {"isKinematic": true}, "BoxCollider": {}, "ColliderLink": {}}})");
};

TEST_F(ColliderLinkTest, TellsEachLiveHandlerOfEachHandlerOnTheOtherSide) {
  Listener& trap = Listen(zone, "Trap");
  // Adding the same handler again must not double its messages.
  zone.AddHandler(trap);
  // This handler is destroyed after being added first, so both the messages and the lookup by type
  // have to pass over it.
  DestroyNow(Listen(visitor, "Gone"));
  Listener& body = Listen(visitor, "Body");
  Listen(visitor, "Shield");

  MoveVisitor(kZero);
  MoveVisitor({9, 0, 0});

  EXPECT_THAT(trap.heard, ElementsAre("enter Body", "enter Shield", "exit Body", "exit Shield"));
  EXPECT_THAT(body.heard, ElementsAre("enter Trap", "exit Trap"));
  EXPECT_EQ(visitor.GetEventHandler<Listener>(), &body);
}

TEST_F(ColliderLinkTest, ClosesOpenContactsOnBothSidesWhenItsObjectGoes) {
  Listener& trap = Listen(zone, "Trap");
  Listener& body = Listen(visitor, "Body");
  MoveVisitor(kZero);

  Destroy(visitor.Object());
  game.Wait(0.1f);
  // The contact is already closed by now, so disabling the other side must not report it a second
  // time.
  zone.SetEnabled(false);

  EXPECT_THAT(trap.heard, ElementsAre("enter Body", "closed Body"));
  EXPECT_THAT(body.heard, ElementsAre("enter Trap", "closed Trap"));
}

TEST_F(ColliderLinkTest, RemembersThatAColliderHadNoLink) {
  Listener& trap = Listen(zone, "Trap");
  SceneObject& stranger =
      game.Make(R"({"components": {"RigidBody": {"isKinematic": true}, "BoxCollider": {}}})");
  game.Wait(0.1f);

  // The link comes after the zone first met this collider. The zone goes by what it found then, so
  // even the exit stays silent.
  Listen(stranger.AddComponent<ColliderLink>(), "Late");
  stranger.SetPosition({0, 9, 0});
  game.Wait(0.1f);

  EXPECT_THAT(trap.heard, IsEmpty());
}

TEST(BaseBehaviour, ScalesItsOwnTimeWithinLimits) {
  TestGame game(EmptyScene());
  auto& behaviour = SceneObject::Create("Slow").AddComponent<BaseBehaviour>();
  game.RunFrames();

  behaviour.SetCustomTimeScale(0.5f);
  // The rejected value leaves the earlier 0.5 in force.
  EXPECT_THROW(behaviour.SetCustomTimeScale(1.0001f), std::out_of_range);

  // Half of a 1/60 second frame is 1/120, and half of a 0.02 second physics step is 0.01.
  EXPECT_FLOAT_EQ(behaviour.CustomDeltaTime(), 1.0f / 120);
  EXPECT_FLOAT_EQ(behaviour.CustomFixedDeltaTime(), 0.01f);
}

}  // namespace
}  // namespace holdout
