#pragma once

// The geometry of a shot, as both kinds of bot work it out.

#include "engine/math/math.h"

namespace holdout {

class Character;

/// Whether no wall stands in the way of a shot from `origin` along the whole of `offset`.
bool IsLineOfFireClear(Vec3 origin, Vec3 offset);

/// From 0 for a target that stands, or runs along the line of fire, to 1 for one that runs across.
float Elusiveness(const Character& target, Vec3 lineOfFire);

/// The line of fire, turned a quarter to the left or to the right at random.
Vec3 ToEitherSide(Vec3 lineOfFire);

}  // namespace holdout
