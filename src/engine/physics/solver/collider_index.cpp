/*
 * Files colliders in two bounding-volume trees, one for those that stayed put and one for those
 * that moved, and finds the ones near a box or along a sweep. Adding or marking an entry only
 * queues it; each question first lets CatchUp refresh what is queued. Answers are candidates by
 * their bounds, sorted by id, in one shared list that the next question overwrites.
 */
#include "engine/physics/solver/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/bullet_math.h"
#include "engine/system/log.h"

namespace holdout {
namespace {

/// Lets a ray that runs exactly along a face still find its collider.
constexpr float kPadding = 0.01f;
/// How far something can move before it has to be filed again.
constexpr float kSlack = 0.3f;
/// This many new colliders at once are a map, and worth sorting the tree for.
constexpr size_t kBulk = 200;
// Bullet splits larger groups of leaves from the top down, and joins groups this small pair by
// pair.
constexpr int kSortedByPairsBelow = 4;

btDbvtVolume VolumeOf(const Extent& extent) {
  return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
}

// Gathers the leaves whose layer is in the mask into the index's shared list, emptying it first.
class Collector final : public btDbvt::ICollide {
 public:
  Collector(std::vector<ColliderEntry*>& found, LayerMask mask) : found(found), mask(mask) {
    found.clear();
  }

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* entry = static_cast<ColliderEntry*>(leaf->data);
    if ((entry->layer & mask).bits != 0) found.push_back(entry);
  }

  // The order of a tree's leaves depends on how they were filed and moved; sorting by id makes the
  // answer independent of that.
  const std::vector<ColliderEntry*>& Sorted() {
    std::ranges::sort(found, {}, &ColliderEntry::id);
    return found;
  }

 private:
  std::vector<ColliderEntry*>& found;
  LayerMask mask;
};

}  // namespace

bool ColliderEntry::IsOnFreeBody() const { return body && body->IsFree(); }

/// What moves is kept out of the scenery's tree, which it would slowly put out of shape.
struct ColliderIndex::Trees {
  // The flag picks the tree, so an entry must be unfiled before hasMoved changes, or its leaf
  // would be sought in the wrong one.
  btDbvt& For(const ColliderEntry& entry) { return entry.hasMoved ? moving : still; }

  btDbvt still;
  btDbvt moving;
  btNodeStack stack;
};

ColliderIndex::ColliderIndex() : trees(std::make_unique<Trees>()) {}

ColliderIndex::~ColliderIndex() = default;

ColliderEntry& ColliderIndex::Add(Collider& collider) {
  // A std::map never moves its elements, so the reference and the queued pointers stay good until
  // TakeChanged erases the entry.
  ColliderEntry& entry = entries[nextId];
  entry.id = nextId++;
  entry.collider = &collider;
  MarkStale(entry);
  return entry;
}

void ColliderIndex::Remove(ColliderEntry& entry) {
  Unfile(entry);
  for (ColliderEntry* other : entry.touching) std::erase(other->touching, &entry);
  // The entry itself stays in the map, as the queues may still point to it. A null collider tells
  // CatchUp and TakeChanged to pass over it.
  entry.collider = nullptr;
  removed.push_back(entry.id);
}

void ColliderIndex::MarkStale(ColliderEntry& entry) {
  if (!std::exchange(entry.isStale, true)) stale.push_back(&entry);
}

void ColliderIndex::CatchUp() {
  if (stale.empty()) return;
  const int before = trees->still.m_leaves;
  for (ColliderEntry* entry : stale) {
    if (entry->collider != nullptr) Refresh(*entry);
  }
  stale.clear();
  // Counts the growth of this one round: from 50 leaves, the tree is sorted at 250 but not at 249.
  if (trees->still.m_leaves >= before + int(kBulk)) {
    trees->still.optimizeTopDown(kSortedByPairsBelow);
  }
}

void ColliderIndex::Refresh(ColliderEntry& entry) {
  const Collider& collider = *entry.collider;
  const Convex shape = collider.WorldShape();
  // A change of shape counts as movement only once TakeChanged has cleared isNew, so a collider
  // placed before then still counts as scenery that stayed put.
  if (!entry.hasMoved && !entry.isNew && shape != entry.shape) {
    Unfile(entry);
    entry.hasMoved = true;
  }
  if (shape.IsSound()) {
    entry.shape = shape;
    File(entry);
  } else {
    // Compares with the previous shape, so a collider that stays broken is reported once and not
    // at every refresh.
    if (entry.shape.IsSound()) {
      Log::Error("{}: the collider's pose or size is not a number", collider.Object().Path());
    }
    entry.shape = shape;
    Unfile(entry);
  }
  entry.layer = LayerMask::Of(collider.Object().Layer());
  entry.meets = LayersMeeting(collider.Object().Layer());
  entry.isTrigger = collider.IsTrigger();
  entry.isStale = false;
  if (!std::exchange(entry.isChanged, true)) changed.push_back(&entry);
}

void ColliderIndex::File(ColliderEntry& entry) {
  btDbvtVolume volume = VolumeOf(entry.shape.GetExtent().Grown(Vec3(kPadding)));
  btDbvt& tree = trees->For(entry);
  if (entry.leaf == nullptr) {
    entry.leaf = tree.insert(volume, &entry);
  } else {
    // Does nothing while the filed volume still contains the new one. Otherwise the leaf is filed
    // again with kSlack added, which the first insertion does not have.
    tree.update(entry.leaf, volume, kSlack);
  }
}

void ColliderIndex::Unfile(ColliderEntry& entry) {
  if (entry.leaf != nullptr) trees->For(entry).remove(std::exchange(entry.leaf, nullptr));
}

const std::vector<ColliderEntry*>& ColliderIndex::Near(const Extent& extent, LayerMask mask) {
  CatchUp();
  Collector collector(found, mask);
  for (const btDbvt* tree : {&trees->still, &trees->moving}) {
    tree->collideTVNoStackAlloc(tree->m_root, VolumeOf(extent), trees->stack, collector);
  }
  return collector.Sorted();
}

const std::vector<ColliderEntry*>& ColliderIndex::Along(const Convex& shape, Vec3 direction,
                                                        float distance, LayerMask mask) {
  CatchUp();
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    // An infinite inverse times a distance of zero would not be a number and would upset the box
    // test, so a large finite one is used.
    inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  const btVector3 start = ToBullet(shape.center);
  // The tree widens its boxes by this reach, so a ray from the centre covers the whole moving
  // shape. `distance` is measured in lengths of `direction`, which should therefore be a unit
  // vector.
  const btVector3 reach = ToBullet(shape.GetExtent().max - shape.center);

  Collector collector(found, mask);
  for (const btDbvt* tree : {&trees->still, &trees->moving}) {
    tree->rayTestInternal(tree->m_root, start, start, inverse, signs, distance, -reach, reach,
                          trees->stack, collector);
  }
  return collector.Sorted();
}

std::vector<ColliderEntry*> ColliderIndex::TakeChanged() {
  CatchUp();
  std::vector<ColliderEntry*> taken = std::exchange(changed, {});
  std::erase_if(taken, [](const ColliderEntry* entry) { return entry->collider == nullptr; });
  for (ColliderEntry* entry : taken) {
    entry->isChanged = false;
    entry->isNew = false;
  }
  // Erasing is possible only now: CatchUp has emptied `stale`, and the removed entries have been
  // taken out of the changed ones.
  for (int id : removed) entries.erase(id);
  removed.clear();
  return taken;
}

}  // namespace holdout
