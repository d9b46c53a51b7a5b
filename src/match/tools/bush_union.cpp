/*
 * Gathers the bushes around one bush and grows its box collider towards those in line with it.
 * `CombineWithOtherBushes` searches, takes in the neighbours' own lists, then resets and stretches
 * the box. Other bushes are only read, so each needs its own call.
 */
#include "match/tools/bush_union.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

constexpr float kColliderHeight = 1.65f;
constexpr float kMaxNeighbourDistance = 4;

}  // namespace

void BushUnion::Describe(Fields<BushUnion>& fields) {
  fields.Add("linkDistance", &BushUnion::linkDistance);
  fields.Add("boxCollider", &BushUnion::boxCollider).Required();
  fields.Add("initialSize", &BushUnion::initialSize);
  fields.Add("maxSize", &BushUnion::maxSize);
  fields.Add("noizeDelta", &BushUnion::noizeDelta);
  fields.Handler("CombineWithOtherBushes", &BushUnion::CombineWithOtherBushes);
}

const std::vector<Ref<BushUnion>>& BushUnion::CombineWithOtherBushes() {
  Join(this);
  std::vector<Vec3> neighbours;
  for (const Collider* collider : Physics::OverlapSphere(Position(), linkDistance)) {
    auto* other = collider->GetComponentInParent<BushUnion>();
    if (other == nullptr) continue;
    Join(other);
    const SceneObject* parent = collider->Object().Parent();
    neighbours.push_back(parent != nullptr ? parent->Position() : collider->Position());
  }

  // Loops over a copy, because `Join` may append to `bushes` and invalidate the iteration.
  for (const BushUnion* member : std::vector(bushes)) {
    if (member == nullptr || member == this) continue;
    for (BushUnion* other : member->bushes) Join(other);
  }

  // Back to the initial box first, so that a repeated call doesn't add to earlier growth.
  boxCollider->SetSize({initialSize, kColliderHeight, initialSize});
  boxCollider->SetCenter(kZero);
  for (const Vec3& neighbour : neighbours) StretchTowards(neighbour - Position());
  return bushes;
}

void BushUnion::Join(BushUnion* other) {
  if (std::ranges::count(bushes, other, &Ref<BushUnion>::Get) == 0) bushes.emplace_back(other);
}

void BushUnion::StretchTowards(Vec3 offset) {
  if (Length(offset) > kMaxNeighbourDistance) return;
  // With 0.2, an offset of x 0.1, z 2 lies along z; x 2, z 2 fits neither axis and leaves the box
  // alone.
  const bool isOnZ = std::abs(offset.x) < noizeDelta;
  const bool isOnX = std::abs(offset.z) < noizeDelta;

  Vec3 side = kZero;
  if (offset.z > 0 && isOnZ) {
    side = kForward;
  } else if (offset.x > 0 && isOnX) {
    side = kRight;
  } else if (offset.z < 0 && isOnZ) {
    side = -kForward;
  } else if (offset.x < 0 && isOnX) {
    side = -kRight;
  }
  // By default (1.6 - 1) / 2 = 0.3 per side. Shifting the centre by half of that, 0.15, moves only
  // the face towards the neighbour, from 0.5 to 0.8.
  const float growth = (maxSize - initialSize) / 2;
  boxCollider->SetSize(boxCollider->Size() + glm::abs(side) * growth);
  boxCollider->SetCenter(boxCollider->Center() + side * growth / 2.0f);
}

}  // namespace holdout
