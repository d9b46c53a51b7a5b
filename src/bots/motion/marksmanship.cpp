/*
 * Answers questions about a single shot with a physics box cast, some vector arithmetic and a
 * random turn, and keeps nothing between calls.
 */
#include "bots/motion/marksmanship.h"

#include "characters/character.h"
#include "core/utility/layer_manager.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"

namespace holdout {

bool IsLineOfFireClear(Vec3 origin, Vec3 offset) {
  constexpr Vec3 kBulletExtents{0.1f, 0.05f, 0.1f};
  return !Physics::BoxCast(origin, kBulletExtents, offset, kNoRotation, Length(offset),
                           LayerManager::DefaultMask());
}

float Elusiveness(const Character& target, Vec3 lineOfFire) {
  // Leaves before the division below when the target has no speed to divide by.
  if (target.MaxSpeed() <= 0) return 0;
  const Vec3 velocity = target.Velocity();
  return Clamp01(Length(velocity) / target.MaxSpeed() - std::abs(Dot(velocity, lineOfFire)));
}

Vec3 ToEitherSide(Vec3 lineOfFire) {
  return AngleAxis(Random::Range(0, 2) == 0 ? -90 : 90, kUp) * lineOfFire;
}

}  // namespace holdout
