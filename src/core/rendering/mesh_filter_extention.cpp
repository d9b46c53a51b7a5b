/*
 * Builds the unfilled rest of a disc as a fan of triangles around its centre, from up to 30
 * sectors of 12 degrees. Only the first sector can be partial, and GetVertexOffset finds where its
 * cut meets the straight outer edge.
 */
#include "core/rendering/mesh_filter_extention.h"

#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {

void MeshFilterExtention::SetRadialFillAmount(MeshRenderer& renderer, float amount, bool clockwise,
                                              float meshRadius) {
  // NaN fails the comparison and so counts as 0, like a negative amount.
  amount = amount > 0 ? std::min(amount, K_SPE_FULL_FILL_VALUE) : 0;
  const int filledSectors = FloorToInt(amount / K_SPE_SECTOR_VALUE);
  // At 100 degrees 8 sectors are filled and 22 are left: the rim starts at 100, goes on at 108,
  // 120 and so on to 348, and closes at 0. That makes rim vertices 0 to 22 and the centre 23,
  // which is `sectorsLeft + 1`.
  const auto sectorsLeft = static_cast<uint32_t>(K_SPE_VERTICES_COUNT - filledSectors);
  // The corners lie slightly outside the radius, so that the middle of each edge touches it.
  const float cornerDistance = meshRadius / std::cos(kPi / K_SPE_VERTICES_COUNT);

  Geometry disc;
  const auto addVertex = [&](float degrees, float distance) {
    const float angle = (clockwise ? degrees : -degrees) * kDegToRad;
    const Vec2 point = Vec2(std::cos(angle), std::sin(angle)) * distance;
    disc.vertices.push_back({{point.x, 0, point.y}, 0.5f + 0.5f * point / meshRadius});
  };
  for (uint32_t i = 0; i < sectorsLeft; ++i) {
    if (i == 0) {
      addVertex(amount, GetVertexOffset(amount, cornerDistance));
    } else {
      addVertex(static_cast<float>(filledSectors + i) * K_SPE_SECTOR_VALUE, cornerDistance);
    }
    disc.indices.insert(disc.indices.end(), {sectorsLeft + 1, i, i + 1});
  }
  addVertex(0, cornerDistance);
  addVertex(0, 0);

  // An authored model is shared with others, and must stay as it is.
  const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
  // A count of 1 means that the renderer is the sole owner, and its mesh is refilled in place. A
  // renderer without a mesh has a count of 0 and gets a new one too.
  if (mesh.use_count() != 1) renderer.SetMesh(std::make_shared<Mesh>());
  renderer.GetMesh()->SetGeometry(std::move(disc));
}

// Law of cosines in the triangle of the centre, a corner and the point `along` the edge. At 12
// degrees `along` is 0 and the result is `offset`; at 6 it is half the edge and the result is
// offset * cos(6 degrees).
float MeshFilterExtention::GetVertexOffset(float amount, float offset) {
  constexpr float kSector = K_SPE_SECTOR_VALUE * kDegToRad;
  constexpr float kCornerAngle = (kPi - kSector) / 2;
  const float edge = std::sqrt(2 - 2 * std::cos(kSector)) * offset;
  const float along = edge * Repeat(amount, K_SPE_SECTOR_VALUE) / K_SPE_SECTOR_VALUE;
  return std::sqrt(offset * offset + along * along - 2 * offset * along * std::cos(kCornerAngle));
}

}  // namespace holdout
