/*
 * Builds a small tree of objects with numbered marks and checks the component searches against it,
 * then the layer, required-component, list and queue helpers. The fixture makes the tree afresh
 * for each test, so layers and components changed in one do not reach the next. The search checks
 * turn a found mark back into its number, which shows at once which object answered.
 */
#include <gtest/gtest.h>

#include "core/utility/array_extention.h"
#include "core/utility/scenenode_extension.h"
#include "engine/content/fields.h"
#include "support/test_app.h"

namespace holdout {
namespace {

struct Mark final : Component {
  static void Describe(Fields<Mark>&) {}
  int id = 0;
};

/// Root
///   Off (switched off), marked 1
///     Deep, marked 2
///   On
///     Leaf, marked 3
///       Tip, marked 4
class Hierarchy : public testing::Test {
 protected:
  Hierarchy() {
    off.SetActive(false);
    // Numbers start at 1 so that 0 is left over to mean that no mark was found.
    for (auto [object, id] : {std::pair{&off, 1}, {&deep, 2}, {&leaf, 3}, {&tip, 4}}) {
      object->AddComponent<Mark>().id = id;
    }
  }

  static int IdOf(const Mark* mark) { return mark != nullptr ? mark->id : 0; }

  // The order of these members matters: they are initialised from top to bottom, so the app exists
  // before the first object and a parent before its children.
  TestApp app;
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& off = SceneObject::Create("Off", &root);
  SceneObject& deep = SceneObject::Create("Deep", &off);
  SceneObject& on = SceneObject::Create("On", &root);
  SceneObject& leaf = SceneObject::Create("Leaf", &on);
  SceneObject& tip = SceneObject::Create("Tip", &leaf);
};

TEST_F(Hierarchy, SearchesFindTheRightMark) {
  using Nodes = ScenenodeExtension;
  struct Case {
    const char* search;
    const Mark* found;
    int id;  // 0 for none
  };
  // The searches run while this table is filled, before a test adds more marks. From Tip the
  // parent-only search skips Tip's own 4 and gives Leaf's 3. From Deep it gives nothing, although
  // its parent Off holds mark 1, because Off is inactive.
  const Case cases[] = {
      {"down from the root, off children too", Nodes::FindComponentInChildren<Mark>(&root), 1},
      {"down from a marked object", Nodes::FindComponentInChildren<Mark>(&leaf), 3},
      {"down from nothing", Nodes::FindComponentInChildren<Mark>(nullptr), 0},
      {"up from a marked object", Nodes::FindComponentInParent<Mark>(&deep), 2},
      {"up through nothing marked", Nodes::FindComponentInParent<Mark>(&on), 0},
      {"up past the object itself", Nodes::GetComponentOnlyInParent<Mark>(tip), 3},
      {"up past a switched-off parent", Nodes::GetComponentOnlyInParent<Mark>(deep), 0},
  };
  for (const Case& test : cases) EXPECT_EQ(IdOf(test.found), test.id) << test.search;

  // Tip now has two marks, 4 and a new one with the default id 0. The new one goes into the list
  // beforehand, so a leading 0 shows that earlier entries survive.
  std::vector<Mark*> all{&tip.AddComponent<Mark>()};
  Nodes::FindComponentsInChildren(&root, all);
  std::vector<int> ids;
  for (const Mark* mark : all) ids.push_back(mark->id);
  // The list is added to, and each object gives its first mark only.
  EXPECT_EQ(ids, (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(Hierarchy, LayersReachEveryObjectAndARequiredComponentIsMadeOnce) {
  ScenenodeExtension::SetLayerRecursively(&root, 5);
  for (const SceneObject* object : {&root, &off, &deep, &tip}) EXPECT_EQ(object->Layer(), 5);

  Ref<Mark> cached;
  // On has no mark, so the first call adds one and fills the cached reference; the second returns
  // that same mark.
  Mark& made = ScenenodeExtension::GetRequiredComponent(on, cached);
  EXPECT_EQ(&ScenenodeExtension::GetRequiredComponent(on, cached), &made);
  EXPECT_EQ(on.GetComponents<Mark>().size(), 1u);
  // Root has no mark, yet On's comes back: a filled reference is used without looking at the
  // object passed in.
  EXPECT_EQ(ScenenodeExtension::GetRequiredComponent(root, cached).Object().Name(), "On");
}

TEST_F(Hierarchy, ListHelpersKeepOrderRepeatsAndDefaults) {
  // The 3 is in both lists and drops out. What is left of the first list comes before what is left
  // of the second, repeats included.
  EXPECT_EQ(ArrayExtention::Diff<int>({1, 2, 2, 3}, {3, 4, 4}), (std::vector{1, 2, 2, 4, 4}));
  EXPECT_EQ(ArrayExtention::FirstObject<int>({}), 0);
  EXPECT_EQ(ArrayExtention::LastObject<int>({}), 0);
  EXPECT_EQ(ArrayExtention::LastObject<int>({7, 8}), 8);
  EXPECT_EQ(ArrayExtention::RandomObject<Mark*>({}), nullptr);

  std::vector<int> list{1, 2, 3};
  // With true, a list that is longer than asked is left alone. With false, the length must match,
  // and the old values are replaced by defaults.
  ArrayExtention::EnsureLength(list, 2, true);
  EXPECT_EQ(list, (std::vector{1, 2, 3}));
  ArrayExtention::EnsureLength(list, 2, false);
  EXPECT_EQ(list, (std::vector{0, 0}));

  Mark* first = off.GetComponent<Mark>();
  Mark* second = leaf.GetComponent<Mark>();
  const std::vector<Ref<Mark>> withHole{Ref<Mark>(), Ref<Mark>(*second)};
  // A hole in the first list matches anything; the second list is compared as it stands.
  EXPECT_TRUE(ArrayExtention::ArrayEqual<Mark>(withHole, {Ref<Mark>(*first), Ref<Mark>(*second)}));
  EXPECT_FALSE(ArrayExtention::ArrayEqual<Mark>({Ref<Mark>(*second)}, withHole));
  // The hole would match the one mark given, but lengths of 2 and 1 already make the lists
  // unequal.
  EXPECT_FALSE(ArrayExtention::ArrayEqual<Mark>(withHole, {Ref<Mark>(*first)}));
  EXPECT_TRUE(ArrayExtention::ArrayContains<Mark>(withHole, second));
  // Null is not found even though the list has a hole.
  EXPECT_FALSE(ArrayExtention::ArrayContains<Mark>(withHole, nullptr));

  std::vector<int> queue;
  ListQueueExtension::Enqueue(queue, 1);
  ListQueueExtension::Enqueue(queue, 2);
  EXPECT_EQ(ListQueueExtension::Peek(queue), 1);
  EXPECT_EQ(ListQueueExtension::Dequeue(queue), 1);
  EXPECT_EQ(ListQueueExtension::Dequeue(queue), 2);
  EXPECT_THROW(ListQueueExtension::Dequeue(queue), std::out_of_range);
}

}  // namespace
}  // namespace holdout
