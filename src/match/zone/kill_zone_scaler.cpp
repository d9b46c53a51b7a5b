/*
 * Widens the wall to a given scale and adjusts its materials to match, so that textures repeat
 * more often instead of stretching.
 */
#include "match/zone/kill_zone_scaler.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {

namespace {

/// Where the wall's foot lies across the texture of the ground ring.
constexpr float kGroundEdge = 0.94f;

}  // namespace

void KillZoneScaler::Describe(Fields<KillZoneScaler>& fields) {
  fields.Add("animationMeshes", &KillZoneScaler::animationMeshes);
  fields.Add("particlesMeshes", &KillZoneScaler::particlesMeshes);
  fields.Add("groundMeshes", &KillZoneScaler::groundMeshes);
}

void KillZoneScaler::SetDimensions(float scale) {
  // Height stays at 1; only the width grows.
  Object().SetLocalScale({scale, 1, scale});
  for (MeshRenderer* mesh : animationMeshes) mesh->OwnMaterial().SetTiling({2 * scale, 1});
  for (MeshRenderer* mesh : particlesMeshes) mesh->OwnMaterial().SetTiling({2 * scale, 1});
  for (MeshRenderer* mesh : groundMeshes) {
    mesh->OwnMaterial().SetTiling({1, scale});
    // Keeps the wall's foot at the same place in the texture while the tiling changes around it.
    // At scale 3 the offset is 0.94 * -2 = -1.88, and 0.94 * 3 - 1.88 is 0.94 again.
    mesh->OwnMaterial().SetOffset({1, kGroundEdge * (1 - scale)});
  }
}

}  // namespace holdout
