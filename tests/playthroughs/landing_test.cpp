/*
 * Drops the player into the middle of the 30 bulkiest solid objects and expects a way out on foot.
 */
#include "core/utility/layer_manager.h"
#include "engine/physics/collider.h"
#include "match/location/location.h"
#include "support/test_match.h"

namespace holdout {
namespace {

float Footprint(const Collider* collider) {
  const Vec3 size = collider->GetBounds().size;
  // The smaller side counts, so a wall of 10 by 0.4 ranks as 0.4, behind a rock of 3 by 3.
  return std::min(size.x, size.z);
}

bool CanWalkAway(TestMatch& match, Vec3 from) {
  for (const Key key : {Key::S, Key::A, Key::W, Key::D}) {
    match.SetKey(key, true);
    // Measured from the starting point, so what one key gained still counts for the next.
    const bool isAway =
        match.WaitUntil([&] { return Distance(match.player->Position(), from) > 2; }, 1);
    match.SetKey(key, false);
    if (isAway) return true;
  }
  return false;
}

TEST(Landing, NobodyIsStuckInsideTheBulkiestScenery) {
  TestMatch match;
  std::vector<Collider*> solids = match.Map().GetComponentsInChildren<Collider>();
  std::erase_if(solids, [](const Collider* collider) {
    return collider->IsTrigger() || collider->Object().Layer() != LayerManager::DefaultLayer();
  });
  std::ranges::stable_sort(solids, std::greater{}, Footprint);

  // Taking the first 30 requires that the map has at least that many solids.
  for (const Collider* solid : std::span(solids).first(30)) {
    const Vec3 inside = Flat(solid->GetBounds().center);
    match.Teleport(*match.player, inside);
    EXPECT_TRUE(CanWalkAway(match, inside)) << solid->Object().Path();
    // Getting free by climbing on top does not count.
    EXPECT_LT(match.player->Position().y, 0.5f) << solid->Object().Path();
  }
}

}  // namespace
}  // namespace holdout
