/*
 * Checks the tree of notification badges: how ids are derived, how active leaves add up to the
 * count a view shows, and how they return after a restart. Tree registers one root with two leaves
 * in the running system, and activating a leaf changes the root's count and the view bound to its
 * id.
 */
#include <limits>

#include "engine/ui/label.h"
#include "gui/badges/gui_notification.h"
#include "gui/badges/gui_notification_system.h"
#include "support/test_game.h"

namespace holdout {
namespace {

constexpr int kTree = 1000;

// Members are initialised in this order, and the leaves need the root. Ids must be new to the
// system, so a second Tree needs a restart first.
struct Tree {
  GUINotificationSystem& badges = GUINotificationSystem::Instance();
  GUINotificationObject& root = badges.AddGUINotificationObject(kTree, nullptr, true);
  GUINotificationObject& first = badges.AddGUINotificationObject(kTree + 1, &root, false);
  GUINotificationObject& second = badges.AddGUINotificationObject(kTree + 2, &root, false);
};

TEST(Badges, IdsFollowTheSavedHash) {
  // The hash multiplies by 31 per letter: (97 * 31 + 98) * 31 + 99 = 96354, and the first argument
  // adds 1.
  EXPECT_EQ(GUINotificationSystem::GetNotificationID(1, "abc"), 96355);
  // One letter of two UTF-16 units: 31 * 0xD83D + 0xDE00.
  EXPECT_EQ(GUINotificationSystem::Hash("\U0001F600"), 1772899);
  // The sum wraps round to the lowest int.
  EXPECT_EQ(GUINotificationSystem::GetNotificationID(1, std::numeric_limits<int>::max()),
            std::numeric_limits<int>::min());
}

TEST(Badges, AViewCountsEachActiveLeafOnce) {
  TestGame game;
  Tree tree;
  SceneObject& view = game.Make(
      R"({ "base": "menu/badge", "components": { "GUINotification": { "notificationID": 1000 } } })");
  const auto& dot = *view.GetComponentInChildren<GUINotificationElement>(true);
  EXPECT_FALSE(dot.Object().IsActive());

  tree.first.ActivateObject(true);
  // Activating a leaf twice must still count it once.
  tree.first.ActivateObject(true);
  tree.second.ActivateObject(true);
  EXPECT_TRUE(dot.Object().IsActive());
  EXPECT_EQ(dot.Counter().Text(), "2");

  tree.first.ActivateObject(false);
  EXPECT_EQ(dot.Counter().Text(), "1");
  tree.second.ActivateObject(false);
  EXPECT_FALSE(dot.Object().IsActive());

  EXPECT_ANY_THROW(tree.badges.AddGUINotificationObject(kTree, nullptr, true));
  EXPECT_ANY_THROW(tree.badges.GetGUINotificationObject(kTree + 3));
}

TEST(Badges, ActiveLeavesComeBackAfterARestart) {
  TestGame game;
  game.RunFrames();
  // The nodes belong to the system, so they outlive this temporary.
  Tree().second.ActivateObject(true);

  game.Restart();
  // Registering the same ids again brings back the saved state of each leaf.
  const Tree tree;
  EXPECT_FALSE(tree.first.Activated());
  EXPECT_TRUE(tree.second.Activated());
  EXPECT_EQ(tree.root.Count(), 1);
}

}  // namespace

}  // namespace holdout
