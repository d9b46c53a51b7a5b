/*
 * Checks what a pool does with the copies of a template: handing them out, parking them, refusing
 * when dry, freeing spares and reporting bad setups. Returns and some pops go through
 * ObjectPoolHelper, the rest straight to the ObjectPool that PoolManager finds for the template. A
 * witness component writes the callbacks it gets into one string, so that a test can compare their
 * order. The fixture must start the game before it reads the template, whose text names the
 * component type registered there.
 */
#include "core/pools/object_pool_helper.h"
#include "core/pools/pool_callback.h"
#include "core/pools/pool_manager.h"
#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {

struct PoolWitness : Component, IPoolCallback {
  std::string calls;

  void OnCreateFromPool() override { calls += "create "; }
  void OnPop() override { calls += "pop "; }
  // The word depends on whether the object is still active, so an expected "return" also proves
  // that the callback came before the copy was switched off.
  void OnReturnToPool() override { calls += Object().IsActive() ? "return " : "late "; }
  void OnPush() override { calls += "push "; }
};

namespace {

class Pools : public testing::Test {
 protected:
  TestGame game{EmptyScene([](TypeRegistry& types) { types.Add<PoolWitness>(); })};
  SceneObject& spark = Content::TemplateFromText(R"({
      "components": {"PoolWitness": {}},
      "children": {"On": {"components": {"PoolWitness": {}}},
                   "Off": {"active": false, "components": {"PoolWitness": {}}}}})",
                                                 "Spark");
};

TEST_F(Pools, ParkAReturnedCopyOnceAndHandItOutAgain) {
  SceneObject& copy = ObjectPoolHelper::Pop(spark);
  game.RunFrames();

  ObjectPoolHelper::ReturnToPool(copy);
  // The second return must change nothing: "return push" stands once in the log below.
  ObjectPoolHelper::ReturnToPool(copy);
  EXPECT_FALSE(copy.IsActive());
  EXPECT_EQ(copy.Path(), "PoolManager/SparkPool/Spark");
  EXPECT_EQ(copy.Position().z, -1000);

  EXPECT_EQ(&ObjectPoolHelper::Pop(spark), &copy);
  // The parked copy is out again by now, so this pop has to make another one.
  EXPECT_NE(&ObjectPoolHelper::Pop(spark), &copy);
  const auto witnesses = copy.GetComponentsInChildren<PoolWitness>(true);
  EXPECT_EQ(witnesses[0]->calls, "create pop return push create pop ");
  // The active child hears of creation and return but not of pop and push, which reach the root.
  // The inactive child hears nothing.
  EXPECT_EQ(witnesses[1]->calls, "create return create ");
  EXPECT_EQ(witnesses[2]->calls, "");
}

TEST_F(Pools, FillAtTheirStartAndRunDryUnlessTheyExtend) {
  ObjectPool& pool = PoolManager::Instance().PoolForObject(spark);
  pool.SetPreInstantiateCount(2);
  pool.SetAutoExtend(false);
  game.RunFrames();
  ASSERT_EQ(pool.CurrentCount(), 2);

  // One of the two parked copies goes behind the pool's back. The pool must skip it, so one pop
  // succeeds and the next finds nothing.
  DestroyNow(pool.Object().Child(1));

  EXPECT_NE(pool.Pop(), nullptr);
  EXPECT_EQ(pool.Pop(), nullptr);
}

TEST_F(Pools, FreeBetweenMatchesOnlyTheCopiesMadeBeyondTheirStart) {
  ObjectPool& pool = PoolManager::Instance().PoolForObject(spark);
  pool.SetPreInstantiateCount(1);
  game.RunFrames();
  std::vector<Ref<SceneObject>> copies;
  for (int i = 0; i < 3; ++i) copies.emplace_back(pool.Pop());
  // Four copies now exist, one made at the start and three beyond it. Three go back, two of them
  // are freed, and the one still out is left alone.
  const Ref<SceneObject> stillOut = pool.Pop();
  for (const Ref<SceneObject>& copy : copies) ObjectPoolHelper::ReturnToPool(*copy);

  PoolManager::Instance().ReleaseSpares();
  EXPECT_EQ(pool.CurrentCount(), 1);
  EXPECT_EQ(std::ranges::count_if(copies, [](const Ref<SceneObject>& copy) { return !copy; }), 2);
  EXPECT_TRUE(stillOut);
  EXPECT_EQ(pool.Pop(), copies.front().Get());
}

TEST_F(Pools, DestroyWhatNeverCameFromOne) {
  const Ref<SceneObject> stray = Instantiate(spark);
  ObjectPoolHelper::ReturnToPool(*stray);
  game.RunFrames();
  EXPECT_FALSE(stray);
}

TEST_F(Pools, ReportAuthoredMistakes) {
  game.ExpectError("Missing prefab in pool : Empty");
  game.ExpectError("Duplicate : Second");
  // The errors are logged while this is being made, so they have to be expected beforehand.
  game.Make(R"({"components": {"PoolManager": {}}, "children": {
      "Model": {"active": false},
      "Empty": {"components": {"ObjectPool": {}}},
      "First": {"components": {"ObjectPool": {"prefab": "Model"}}},
      "Second": {"components": {"ObjectPool": {"prefab": "Model"}}}}})");

  PoolManager& manager = PoolManager::Instance();
  EXPECT_EQ(manager.PoolForObject(manager.Object().Child(0)).Name(), "First");
}

}  // namespace
}  // namespace holdout
