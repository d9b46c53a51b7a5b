/*
 * Merges small static meshes by square of ground, layer and material, and keeps up to three built
 * versions of each chunk: near, far and shadow. Gather sorts the renderers and sums their
 * signatures; Submit and SubmitShadow then build a version through Merged when it is first needed.
 * The chunks hold plain pointers to renderers, so Gather must run again after one is destroyed.
 */
#include "engine/render/static_scenery.h"

#include "engine/render/hash.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_map.h"

namespace holdout {
namespace {

constexpr float kChunkSize = 12;
/// A larger mesh is better drawn as an instance, and only when it is itself in view.
constexpr size_t kMostTriangles = 200;
/// Anything smaller is a speck in the distance.
constexpr float kSmallestSeenFromAfar = 0.9f;

// Members share one draw, which rules out bones, an own material or a sorting order. Height is not
// limited, only the extent in x and z.
bool CanMerge(MeshRenderer& renderer, const Bounds& bounds) {
  const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
  return mesh && mesh->Indices().size() <= kMostTriangles * 3 && mesh->BoneNames().empty() &&
         std::max(bounds.size.x, bounds.size.z) <= kChunkSize && !renderer.OwnsMaterial() &&
         renderer.SortingOrder() == 0 && renderer.SharedMaterial()->CastsShadows() &&
         renderer.IsStatic();
}

void Tint(std::span<Vertex> vertices, Color tint) {
  if (tint == kWhite) return;
  for (Vertex& vertex : vertices) {
    const PackedColor own = vertex.color;
    vertex.color = tint * Color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f};
  }
}

}  // namespace

void StaticScenery::Chunk::Submit(DrawList& list) {
  // The middle of the chunk decides for all its members, so they change detail together.
  const bool distant = list.View().IsDistant(bounds.center);
  list.AddMesh(Merged(distant ? farMesh : nearMesh, distant, false), *material, Mat4(1));
}

void StaticScenery::Chunk::SubmitShadow(DrawList& list) {
  list.AddMesh(Merged(shadowMesh, true, true), *material, Mat4(1));
}

Mesh& StaticScenery::Chunk::Merged(std::unique_ptr<Mesh>& mesh, bool coarse, bool castersOnly) {
  // All versions come from the same members, so a new signature makes every one of them out of
  // date.
  if (builtSignature != signature) {
    nearMesh = nullptr;
    farMesh = nullptr;
    shadowMesh = nullptr;
    builtSignature = signature;
  }
  // `mesh` refers to one of the three members cleared above, so after a change it is empty here
  // and gets built.
  if (mesh) return *mesh;

  std::ranges::stable_sort(members, {}, [](MeshRenderer* m) { return -m->WorldBounds().Max().y; });
  Geometry geometry;
  for (MeshRenderer* member : members) {
    const Bounds own = member->WorldBounds();
    if (castersOnly && !(member->CastsShadow() && ShadowMap::IsTallEnough(own))) continue;
    // Specks are kept among the casters, where the height test has already chosen.
    if (coarse && !castersOnly && Length(own.size) < kSmallestSeenFromAfar) continue;

    Mesh& source = coarse ? member->GetMesh()->Coarse() : *member->GetMesh();
    const size_t first = geometry.vertices.size();
    geometry.Append(source.GetGeometry(), member->Object().LocalToWorld());
    Tint(std::span(geometry.vertices).subspan(first), member->GetColor());
  }
  mesh = std::make_unique<Mesh>(std::move(geometry));
  return *mesh;
}

void StaticScenery::Gather(const std::vector<Renderer*>& renderers) {
  singles.clear();
  // Chunks are emptied rather than erased, so that unchanged ones keep their meshes.
  for (auto& [key, chunk] : byKey) {
    chunk.members.clear();
    chunk.signature = 0;
  }

  for (Renderer* renderer : renderers) {
    const Bounds bounds = renderer->WorldBounds();
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    if (meshRenderer != nullptr && CanMerge(*meshRenderer, bounds)) {
      Enrol(*meshRenderer, bounds);
    } else {
      singles.push_back({renderer, bounds, renderer->Object().Layer()});
    }
  }

  // Must come before the pointers are collected, or some would point to erased chunks.
  std::erase_if(byKey, [](const auto& entry) { return entry.second.members.empty(); });
  chunks.clear();
  for (auto& [key, chunk] : byKey) chunks.push_back(&chunk);
}

void StaticScenery::Enrol(MeshRenderer& renderer, const Bounds& bounds) {
  const int layer = renderer.Object().Layer();
  Chunk& chunk =
      byKey[{FloorToInt(bounds.center.x / kChunkSize), FloorToInt(bounds.center.z / kChunkSize),
             layer, renderer.SharedMaterial().get()}];
  // The first member replaces the bounds of the last gathering; later ones only widen them.
  if (chunk.members.empty()) {
    chunk.bounds = bounds;
    chunk.layer = layer;
    chunk.material = renderer.SharedMaterial();
  }
  chunk.bounds.Encapsulate(bounds);
  chunk.members.push_back(&renderer);

  // A sum, because the order of the renderers changes as others come and go.
  size_t own = renderer.CastsShadow();
  // Whatever shapes a built mesh is mixed in: the shape, the pose, the tint and, from the line
  // above, whether it casts a shadow.
  MixInto(own, renderer.GetMesh().get(), renderer.GetMesh()->Version(),
          renderer.Object().LocalToWorld(), renderer.GetColor());
  chunk.signature += own;
}

}  // namespace holdout
