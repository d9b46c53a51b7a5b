/*
 * Appends the parts into one mesh and keeps it until the key differs; a rebuild destroys the mesh
 * returned before.
 */
#include "engine/render/frame/joined_mesh.h"

namespace holdout {

Mesh& JoinedMesh::Of(std::span<const Mesh* const> parts, size_t key) {
  if (mesh && key == builtKey) return *mesh;
  Geometry geometry;
  for (const Mesh* part : parts) geometry.Append(part->GetGeometry());
  mesh = std::make_unique<Mesh>(std::move(geometry));
  mesh->SetName(name);
  builtKey = key;
  return *mesh;
}

}  // namespace holdout
