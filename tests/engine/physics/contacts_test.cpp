/*
 * Records trigger and collision callbacks as short lines of text and compares them, in order, with
 * what should have been heard. A ContactRecorder on a watched object hands each line to the
 * fixture, and Heard lets time pass and then collects them. Contacts are worked out as the
 * application steps, not at the moment something moves.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_scene.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactRecorder final : public Component {
 public:
  // Must be set before the first contact, since the callbacks call it without a check; Watch does
  // so as it adds the component.
  std::function<void(std::string)> record;

 private:
  // The recorder's own object is named first, so when both sides are watched one contact gives two
  // lines that differ in order.
  void OnTriggerEnter(Collider& other) override { record(Name() + " + " + other.Name()); }
  void OnTriggerExit(Collider& other) override { record(Name() + " - " + other.Name()); }
  void OnCollisionEnter(const Collision& hit) override { record("hit " + hit.collider->Name()); }
  void OnCollisionExit(const Collision& hit) override { record("left " + hit.collider->Name()); }
};

class Contacts : public PhysicsScene {
 protected:
  SceneObject& Watch(SceneObject& object) {
    object.AddComponent<ContactRecorder>().record = [this](std::string line) {
      lines.push_back(std::move(line));
    };
    return object;
  }

  SceneObject& Trigger(Vec3 position, std::string_view name) {
    return Watch(Place(position, R"("SphereCollider": {"radius": 1, "isTrigger": true})", name));
  }

  // Hands over the lines and leaves the list empty, so each call returns just what is new since
  // the last one.
  std::vector<std::string> Heard(float seconds = 0.1f) {
    app.Wait(seconds);
    return std::exchange(lines, {});
  }

  std::vector<std::string> lines;
};

TEST_F(Contacts, BothSidesHearOfACharacterLeavingBeforeItEnters) {
  Ground();
  Trigger({0, 0, 9}, "Far");
  Trigger({0, 0, 3}, "Near");
  auto& mover = *Watch(Walker(kZero)).GetComponent<CharacterController>();
  EXPECT_THAT(Heard(), IsEmpty());

  mover.Move({0, 0, 3});
  // The walker is already inside, but no step has run to notice it.
  EXPECT_THAT(lines, IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("Near + Walker", "Walker + Near"));
  mover.Move({0, 0, 0.1f});
  // Moving about within a trigger is not a new contact.
  EXPECT_THAT(Heard(), IsEmpty());
  // A jump straight from one trigger into the other puts an exit and an enter in the same step;
  // the exits must come first, for both sides.
  mover.Object().SetPosition({0, 0, 9});
  EXPECT_THAT(Heard(),
              ElementsAre("Near - Walker", "Walker - Near", "Far + Walker", "Walker + Far"));
}

TEST_F(Contacts, ATriggerMayAppearMoveAndGrowAroundAStandingCharacter) {
  Walker(kZero);
  app.Wait(0.1f);
  SceneObject& mine = Trigger(kZero, "Mine");
  EXPECT_THAT(Heard(), ElementsAre("Mine + Walker"));
  mine.SetPosition({5, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("Mine - Walker"));
  // The trigger is 5 away, so growing to radius 6 takes in the walker although neither has moved.
  mine.GetComponent<SphereCollider>()->SetRadius(6);
  EXPECT_THAT(Heard(), ElementsAre("Mine + Walker"));
  mine.SetLayer(Layers::Find("Non-Collidable"));
  EXPECT_THAT(Heard(), ElementsAre("Mine - Walker"));
}

TEST_F(Contacts, DisablingSendsNoExitAndEnablingAFreshEnter) {
  Trigger(kZero, "Bush");
  SceneObject& walker = Walker(kZero);
  EXPECT_THAT(Heard(), ElementsAre("Bush + Walker"));

  walker.SetActive(false);
  // Off and on again with no step between: the contact is forgotten without an exit, so the
  // overlap counts as new.
  walker.SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("Bush + Walker"));
  Destroy(walker);
  // Destroying the walker ends the contact without an exit, just as disabling it does.
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Contacts, LootTakenByTheFirstComerIsNotOfferedToTheSecond) {
  SceneObject& loot = Trigger(kZero, "Loot");
  // Replaces the recorder set by Watch with one that also removes the loot. Both walkers overlap
  // it in the same step, so the second contact is already due when the first callback takes the
  // loot away.
  loot.GetComponent<ContactRecorder>()->record = [&](std::string line) {
    lines.push_back(std::move(line));
    DestroyNow(loot);
  };
  Walker({-0.5f, 0, 0}, "First");
  Walker({0.5f, 0, 0}, "Second");
  EXPECT_THAT(Heard(), ElementsAre("Loot + First"));
}

TEST_F(Contacts, AFallingBodyReportsWhatItLandsOn) {
  // The shelf is not watched, so the lines come from the falling body alone.
  SceneObject& shelf = Place(kZero, R"("BoxCollider": {})", "Shelf");
  Watch(Place({0, 2, 0}, R"("SphereCollider": {}, "RigidBody": {})"));
  EXPECT_THAT(Heard(1), ElementsAre("hit Shelf"));
  // Drops the shelf away from under the resting body, which must hear that the contact is over.
  shelf.SetPosition({0, -50, 0});
  EXPECT_THAT(Heard(), ElementsAre("left Shelf"));
}

}  // namespace
}  // namespace holdout
