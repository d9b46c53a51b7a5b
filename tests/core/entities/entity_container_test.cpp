/*
 * Checks that a container keeps up with entities being added, disabled, enabled and destroyed, in
 * a predictable order. Entities and containers meet only through the shared registry, so the last
 * check is that a container leaves no subscription behind.
 */
#include "core/entities/entity_container.h"

#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

struct Fruit : Entity {};
struct Apple : Fruit {};
struct Stone : Entity {};

template <class T>
T& Add(const std::string& name) {
  return SceneObject::Create(name).AddComponent<T>();
}

std::string Names(EntityContainer<Fruit>& container) {
  std::string names;
  for (Fruit* fruit : container.Entities()) names += fruit->Name();
  return names;
}

TEST(EntityContainer, FollowsEnabledEntitiesClassByClass) {
  TestGame game(EmptyScene());
  EntityContainer<Fruit> exact(false);
  EntityContainer<Fruit> all(true);
  EXPECT_EQ(Names(all), "");

  Fruit& first = Add<Fruit>("a");
  Add<Apple>("B");
  Add<Stone>("x");
  Add<Fruit>("c");
  EXPECT_EQ(Names(exact), "ac");
  // Entities are grouped by class, so "c" comes before "B" although it was added later.
  EXPECT_EQ(Names(all), "acB");

  first.SetEnabled(false);
  EXPECT_EQ(Names(exact), "c");
  first.SetEnabled(true);
  // An entity enabled again goes to the end of its own class, not back to its old place.
  EXPECT_EQ(Names(all), "caB");
}

TEST(EntityContainer, CanBeWalkedWhileEntitiesGoAndUnsubscribesWithItself) {
  TestGame game(EmptyScene());
  Add<Fruit>("a");
  Add<Fruit>("b");
  {
    EntityContainer<Fruit> fruits;
    std::string seen;
    for (Fruit* fruit : fruits.Entities()) {
      DestroyNow(fruit->Object());
      seen += Names(fruits) + ";";
    }
    // Both entities are visited although the list shrinks under the loop: after the first is
    // destroyed "b" is left, after the second nothing.
    EXPECT_EQ(seen, "b;;");
  }
  EXPECT_TRUE(EntityRegistry::Instance().OnUpdateEntitiesList.IsEmpty());
}

}  // namespace
}  // namespace holdout
