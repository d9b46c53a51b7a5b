#pragma once

#include "engine/render/assets/mesh.h"

namespace holdout {

/// The smallest convex shape around the corners of `geometry`, in flat-shaded triangles whose
/// fronts face out. A shape with no volume comes back as it was.
Geometry ConvexHull(const Geometry& geometry);

/// Whether `point` lies within `hull`, one made by `ConvexHull`, or within `tolerance` of it.
bool Encloses(const Geometry& hull, Vec3 point, float tolerance);

}  // namespace holdout
