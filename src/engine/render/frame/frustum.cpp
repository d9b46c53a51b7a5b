/*
 * Takes six planes out of a view-projection matrix and rejects a sphere or box only when it lies
 * wholly behind one of them.
 */
#include "engine/render/frame/frustum.h"

namespace holdout {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // Unit normals make the plane equation a true distance, which the sphere test compares with
    // its radius.
    planes[i] = plane / Length(Vec3(plane));
  }
}

bool Frustum::Touches(Vec3 centre, float radius) const {
  for (const Vec4& plane : planes) {
    if (Dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 extents = box.Extents();
  for (const Vec4& plane : planes) {
    const Vec3 normal(plane);
    if (Dot(normal, box.center) + plane.w < -Dot(glm::abs(normal), extents)) return false;
  }
  return true;
}

}  // namespace holdout
