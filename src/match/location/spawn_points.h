#pragma once

#include <functional>

#include "engine/math/math.h"

namespace holdout {

/// On the ground, in a rectangle of that size (x and z) round the origin.
Vec3 RandomPointIn(Vec3 size);
/// On the ground, that far from the origin.
Vec3 RandomPointAt(float distance);

/// Whether a bot put here would find walkable ground within a step.
bool IsNearWalkableGround(Vec3 point);

/// The point itself on walkable ground; otherwise the walkable ground nearest to it, up to 100
/// away: the island's, for a point out at sea.
Vec3 Ashore(Vec3 point);

/// The point itself when it lies out of the water; otherwise the dry walkable ground nearest to
/// it, or the point once more where there is none within 20.
Vec3 OutOfTheWater(Vec3 point);

/// The point itself if one can walk away from it and no wall or prop stands in the way of a body
/// there. For one that is shut in, among rocks or inside something hollow, the nearest ground
/// outside; for one inside a wall or a prop, the nearest ground beside it; either with room for a
/// body. The same goes for a point beside the navigation mesh, by up to `reach`; one that is
/// further out is left where it is.
Vec3 OntoOpenGround(Vec3 point, float reach);

/// Draws a few candidates and takes the first that suits, or else the last; then the open, dry
/// ground nearest to it.
Vec3 DrawSpawnPoint(const std::function<Vec3()>& draw,
                    const std::function<bool(Vec3)>& suits = IsNearWalkableGround);

}  // namespace holdout
