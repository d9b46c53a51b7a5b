#include "engine/physics/solver/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include "engine/physics/solver/bullet_math.h"

namespace holdout {
namespace {

constexpr float kTouching = 1e-4f;
/// A sweep that closes in on its target more slowly than this is passing by.
constexpr float kGrazing = 1e-4f;
constexpr int kMaxSweepSteps = 32;

/// The way from `point` to the nearest point of the core. Being a difference, it is exact along
/// a face however large the box and however far from the origin.
Vec3 WayToCore(const Convex& shape, Vec3 point) {
  const Vec3 local = (point - shape.center) * shape.axes;
  return shape.axes * (glm::clamp(local, -shape.halfExtents, shape.halfExtents) - local);
}

/// The nearest points of two cores.
struct Link {
  Vec3 onShape;
  Vec3 toTarget;
};

/// Hops from one core to the other and back. If that leads nowhere new, these are the nearest
/// points, which settles nearly every pair in a world of upright things.
std::optional<Link> LinkByProjection(const Convex& shape, const Convex& target) {
  const Vec3 first = WayToCore(target, shape.center);
  if (shape.halfExtents == kZero) return Link{shape.center, first};

  const Vec3 onTarget = shape.center + first;
  const Vec3 back = WayToCore(shape, onTarget);
  const Vec3 onShape = onTarget + back;
  const Vec3 forth = WayToCore(target, onShape);
  const Vec3 drift = forth + back;
  if (Dot(drift, drift) > 1e-8f * Dot(forth, forth)) return std::nullopt;
  return Link{onShape, forth};
}

/// The part of the target's core that can be nearest to `shape`. Bullet's search loses its
/// precision on something as large as the ground.
Convex CropTo(const Convex& shape, Convex target) {
  const Vec3 half = target.halfExtents;
  const Vec3 local = (shape.center - target.center) * target.axes;
  const float reach = Length(shape.halfExtents);
  const Vec3 low = glm::clamp(local - reach, -half, half);
  const Vec3 high = glm::clamp(local + reach, -half, half);
  target.center += target.axes * ((low + high) / 2.f);
  target.halfExtents = (high - low) / 2.f;
  return target;
}

struct BulletCore {
  BulletCore(const Convex& shape, Vec3 origin)
      : pose(ToBullet(shape.center - origin, glm::quat_cast(shape.axes))) {
    box.setImplicitShapeDimensions(ToBullet(shape.halfExtents));
  }

  btBoxShape box{btVector3(1, 1, 1)};
  btTransform pose;
};

Link LinkBySearch(const Convex& shape, const Convex& target) {
  const BulletCore first(shape, shape.center);
  const BulletCore second(CropTo(shape, target), shape.center);
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&first.box, first.pose, &second.box, second.pose,
                                 btVector3(1, 0, 0), result)) {
    return {shape.center + WayToCore(target, shape.center), kZero};
  }
  return {shape.center + FromBullet(result.witnesses[0]),
          FromBullet(result.witnesses[1] - result.witnesses[0])};
}

}  // namespace

Convex Convex::Sphere(Vec3 center, float radius) {
  return {.center = center, .radius = std::abs(radius)};
}

Convex Convex::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
  return {.center = center, .axes = glm::mat3_cast(rotation), .halfExtents = glm::abs(halfExtents)};
}

Convex Convex::Box(const Mat4& localToWorld, Vec3 localCenter, Vec3 size) {
  const glm::mat3 scaled(localToWorld);
  const Vec3 scale(Length(scaled[0]), Length(scaled[1]), Length(scaled[2]));
  Convex box{.center = TransformPoint(localToWorld, localCenter),
             .halfExtents = glm::abs(size) * scale / 2.f};
  const Vec3 across = Cross(scaled[1], scaled[2]);
  if (SqrLength(across) > 0) {
    box.axes[0] = across / Length(across);
    box.axes[1] = scaled[1] / scale.y;
    box.axes[2] = Cross(box.axes[0], box.axes[1]);
  }
  return box;
}

bool Convex::IsSound() const {
  const Vec3 sum = center + halfExtents + axes[0] + axes[1] + axes[2];
  return std::isfinite(sum.x + sum.y + sum.z + radius);
}

Extent Convex::GetExtent() const {
  const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                     glm::abs(axes[2]) * halfExtents.z + radius;
  return {center - reach, center + reach};
}

float Convex::Reach(Vec3 direction) const {
  return Dot(glm::abs(direction * axes), halfExtents) + radius;
}

Vec3 Convex::ClosestPoint(Vec3 point) const {
  const Vec3 way = WayToCore(*this, point);
  const float distance = Length(way);
  return distance <= radius ? point : point + way * (1 - radius / distance);
}

Gap MeasureGap(const Convex& shape, const Convex& target) {
  std::optional<Link> link = LinkByProjection(shape, target);
  if (!link) link = LinkBySearch(shape, target);

  const float length = Length(link->toTarget);
  const Vec3 normal = length > 0 ? -link->toTarget / length : kZero;
  return {.distance = length - shape.radius - target.radius,
          .point = link->onShape + link->toTarget + normal * target.radius,
          .normal = normal};
}

// The gap never closes faster than it does now, so advancing to where it would be shut at this
// rate never goes too far.
std::optional<SweepHit> Sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& target,
                              StartOverlap startOverlap) {
  const Vec3 start = shape.center;
  Gap gap = MeasureGap(shape, target);
  if (gap.distance <= 0 && startOverlap == StartOverlap::Ignore) return std::nullopt;

  float travelled = 0;
  for (int step = 0; step < kMaxSweepSteps; ++step) {
    const float closing = -Dot(direction, gap.normal);
    if (closing <= kGrazing) return std::nullopt;
    if (gap.distance <= kTouching) return SweepHit{travelled, gap.point, gap.normal};

    travelled += gap.distance / closing;
    if (travelled > maxDistance) return std::nullopt;
    shape.center = start + direction * travelled;
    const Gap next = MeasureGap(shape, target);
    if (next.distance <= kTouching) {
      // Between bare cores that touch there is no direction left to measure.
      const bool isPadded = next.normal != kZero && shape.radius + target.radius > kTouching;
      return SweepHit{travelled, next.point, isPadded ? next.normal : gap.normal};
    }
    gap = next;
  }
  return std::nullopt;
}

}  // namespace holdout
