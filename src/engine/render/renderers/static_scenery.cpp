/*
 * Merges static meshes into world-space meshes, one for each square of ground, and joins those in
 * view for drawing. Gather comes first and must run again once a renderer is destroyed, since the
 * groups hold plain pointers. It puts each renderer among the chunks, the slices or the singles,
 * and may also enrol it in a shadow square. SubmitChunks and SubmitShadows then build only the
 * squares they are given, and only where the signature summed by Gather differs from the one last
 * built.
 */
#include "engine/render/renderers/static_scenery.h"

#include "engine/render/assets/hash.h"
#include "engine/render/frame/shadow_map.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

// In world units. Rounding down gives the column, so x = 25 falls in column 2 and x = -1 in column
// -1.
constexpr float kChunkSize = 12;
/// Smaller squares bring in fewer casters whose shadows are out of view; larger ones are joined
/// again less often as the camera moves.
constexpr float kShadowSquareSize = 12;
/// A larger mesh is better drawn as an instance, and only when it is itself in view.
constexpr size_t kMostTriangles = 200;
/// Anything smaller is a speck in the distance.
constexpr float kSmallestSeenFromAfar = 0.9f;

// One draw has one material and no bones, so whatever needs its own cannot join. The limit of 200
// triangles is compared as 600 indices.
bool CanMerge(MeshRenderer& renderer, const Bounds& bounds) {
  const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
  return mesh && mesh->Indices().size() <= kMostTriangles * 3 && mesh->BoneNames().empty() &&
         std::max(bounds.size.x, bounds.size.z) <= kChunkSize && !renderer.OwnsMaterial() &&
         renderer.SortingOrder() == 0 && renderer.SharedMaterial()->CastsShadows() &&
         renderer.IsStatic();
}

/// Too large to merge whole, but made of triangles that can be. The sea is one: only what is in
/// view of it is drawn, and its draws are not sorted by distance, so its squares go in any order.
bool CanSlice(MeshRenderer& renderer, const Bounds& bounds) {
  // The width test is the opposite of the one in CanMerge, so no mesh passes both. There is no
  // limit on triangles here.
  const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
  return mesh && mesh->BoneNames().empty() && std::max(bounds.size.x, bounds.size.z) > kChunkSize &&
         !renderer.OwnsMaterial() && renderer.SortingOrder() == 0 &&
         renderer.SharedMaterial()->Queue() < Material::kFirstSortedQueue && renderer.IsStatic();
}

/// Sorts the triangles of `geometry`, moved by `transform`, by the square their middles lie in.
void Cut(const Geometry& geometry, const Mat4& transform,
         std::map<std::pair<int, int>, Geometry>& squares) {
  // Moved first, so that the squares are counted in world space.
  Geometry placed;
  placed.Append(geometry, transform);
  for (size_t i = 0; i + 2 < placed.indices.size(); i += 3) {
    Vec3 middle{0};
    for (size_t corner = i; corner < i + 3; ++corner) {
      middle += placed.vertices[placed.indices[corner]].position / 3.0f;
    }
    Geometry& square =
        squares[{FloorToInt(middle.x / kChunkSize), FloorToInt(middle.z / kChunkSize)}];
    // Corners are copied rather than shared between triangles: the second triangle of a square
    // takes the indices 3, 4 and 5.
    const auto first = static_cast<uint32_t>(square.vertices.size());
    for (size_t corner = i; corner < i + 3; ++corner) {
      square.vertices.push_back(placed.vertices[placed.indices[corner]]);
    }
    square.indices.insert(square.indices.end(), {first, first + 1, first + 2});
  }
}

// Neither size nor an own material matters here, so a thing may have its shadow in a square and
// still be drawn as a single.
bool CastsStaticShadow(MeshRenderer& renderer, const Bounds& bounds) {
  const std::shared_ptr<Mesh>& mesh = renderer.GetMesh();
  return mesh && mesh->BoneNames().empty() && renderer.IsStatic() && renderer.CastsShadow() &&
         renderer.SharedMaterial()->CastsShadows() && ShadowMap::IsTallEnough(bounds);
}

// The colour is baked into the vertices, because members merged into one draw can no longer have a
// colour each.
void Tint(std::span<Vertex> vertices, Color tint) {
  if (tint == kWhite) return;
  for (Vertex& vertex : vertices) {
    const PackedColor own = vertex.color;
    vertex.color = tint * Color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f};
  }
}

}  // namespace

// The near and far meshes are kept side by side, so crossing the distance and back builds nothing.
// A changed signature drops both, and only the one asked for is built again.
Mesh& StaticScenery::Chunk::Merged(const Viewpoint& view, size_t& builds) {
  if (builtSignature != signature) {
    nearMesh = nullptr;
    farMesh = nullptr;
    builtSignature = signature;
  }
  const bool coarse = view.IsDistant(bounds.center);
  std::unique_ptr<Mesh>& mesh = coarse ? farMesh : nearMesh;
  if (mesh) return *mesh;

  // Negated to put the highest first: tops of 1, 3 and 2 are appended as 3, 2, 1.
  std::ranges::stable_sort(members, {}, [](MeshRenderer* m) { return -m->WorldBounds().Max().y; });
  Geometry geometry;
  for (MeshRenderer* member : members) {
    // Measured along the diagonal of the box: a cube with sides of 0.5 has about 0.87 and is left
    // out.
    if (coarse && Length(member->WorldBounds().size) < kSmallestSeenFromAfar) continue;

    Mesh& source = coarse ? member->GetMesh()->Distant() : *member->GetMesh();
    // Marks where this member's vertices begin, so that its tint does not touch those before it.
    const size_t first = geometry.vertices.size();
    geometry.Append(source.GetGeometry(), member->Object().LocalToWorld());
    Tint(std::span(geometry.vertices).subspan(first), member->GetColor());
  }
  // The ground goes last, as it would in a draw of its own.
  std::ranges::stable_sort(slices, {}, [](const Slice* slice) { return -slice->top; });
  for (const Slice* slice : slices) {
    const size_t first = geometry.vertices.size();
    geometry.Append(slice->geometry);
    Tint(std::span(geometry.vertices).subspan(first), slice->tint);
  }
  mesh = std::make_unique<Mesh>(std::move(geometry));
  // The number tells a new mesh from an old one even if it is allocated at the same address.
  build = ++builds;
  return *mesh;
}

// Only one mesh is kept, so a change of the members, the sun's direction or the detail replaces
// it.
const Mesh& StaticScenery::ShadowSquare::Built(Vec3 towardsSun, bool blots) {
  if (!mesh || builtSignature != signature || builtTowardsSun != towardsSun ||
      builtBlots != blots) {
    Geometry geometry;
    for (MeshRenderer* member : members) {
      Mesh& caster = blots ? member->GetMesh()->Sketch() : member->GetMesh()->Coarse();
      geometry.Append(caster.GetGeometry(), member->Object().LocalToWorld());
    }
    // Culling would drop the others, and a closed shape's shadow is whole without them.
    geometry.KeepFacing(towardsSun);
    mesh = std::make_unique<Mesh>(std::move(geometry));
    builtSignature = signature;
    builtTowardsSun = towardsSun;
    builtBlots = blots;
    ++builds;
  }
  return *mesh;
}

void StaticScenery::SubmitChunks(const std::vector<Chunk*>& seen, DrawList& list) {
  struct Parts {
    std::vector<const Mesh*> meshes;
    size_t key = 0;
  };
  std::map<const Material*, Parts> byMaterial;
  for (Chunk* chunk : seen) {
    Parts& parts = byMaterial[chunk->material.get()];
    parts.meshes.push_back(&chunk->Merged(list.View(), chunkBuilds));
    // The mesh's address is needed beside the build number, which stays the same when a chunk
    // switches between a near and a far mesh that are both built.
    MixInto(parts.key, chunk->build, parts.meshes.back());
  }
  // Drops the joined meshes of materials that have no chunk in view this time.
  std::erase_if(joinedChunks, [&](const auto& entry) { return !byMaterial.contains(entry.first); });
  for (const auto& [material, parts] : byMaterial) {
    // An entry that is already there is kept as it is, and with it what it joined before.
    auto joined = joinedChunks.try_emplace(material, "scenery " + material->Name()).first;
    list.AddMesh(joined->second.Of(parts.meshes, parts.key), *material, Mat4(1));
  }
}

void StaticScenery::SubmitShadows(const std::vector<ShadowSquare*>& squares, DrawList& list,
                                  Vec3 towardsSun) {
  if (squares.empty()) return;
  std::vector<const Mesh*> meshes;
  size_t key = 0;
  const bool blots = ShadowMap::IsBlurredToBlots(list.View());
  for (ShadowSquare* square : squares) {
    meshes.push_back(&square->Built(towardsSun, blots));
    // Each square counts its own builds, so two may have the same number; the address tells them
    // apart.
    MixInto(key, square, square->builds);
  }
  list.AddMesh(joinedShadows.Of(meshes, key), *squares.front()->material, Mat4(1));
}

void StaticScenery::Gather(const std::vector<Renderer*>& renderers) {
  singles.clear();
  // The chunks are emptied but not erased, so that one whose signature comes out the same keeps
  // its built meshes.
  for (auto& [key, chunk] : byKey) {
    chunk.members.clear();
    chunk.slices.clear();
    chunk.material = nullptr;
    chunk.signature = 0;
  }
  // Cut slices are costly, so the old ones are set aside: those claimed below move back, and the
  // rest go when this map does.
  std::map<size_t, Slices> slicesBefore = std::exchange(slicesByOwn, {});
  for (auto& [key, square] : squaresByKey) {
    square.members.clear();
    square.material = nullptr;
    square.signature = 0;
  }

  for (Renderer* renderer : renderers) {
    const Bounds bounds = renderer->WorldBounds();
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    const bool castsStaticShadow =
        meshRenderer != nullptr && CastsStaticShadow(*meshRenderer, bounds);
    size_t own = 0;
    if (meshRenderer != nullptr && meshRenderer->GetMesh()) {
      MixInto(own, meshRenderer->GetMesh().get(), meshRenderer->GetMesh()->Version(),
              renderer->Object().LocalToWorld());
    }
    // Enrolled before any colour is mixed into `own`, so a change of tint does not rebuild the
    // shadows.
    if (castsStaticShadow) EnrolShadow(*meshRenderer, bounds, own);
    if (meshRenderer != nullptr && CanMerge(*meshRenderer, bounds)) {
      Enrol(*meshRenderer, bounds, own);
    } else if (meshRenderer != nullptr && CanSlice(*meshRenderer, bounds)) {
      // A slice stores its tint, so a new colour has to lead to new slices.
      MixInto(own, meshRenderer->GetColor());
      // Moves the map node itself, without copying geometry. If nothing matches, EnrolSlices finds
      // an empty entry and cuts the mesh.
      if (auto before = slicesBefore.extract(own)) slicesByOwn.insert(std::move(before));
      EnrolSlices(*meshRenderer, own);
    } else {
      singles.push_back({renderer, bounds, renderer->Object().Layer(), castsStaticShadow});
    }
  }

  // A group without a material was not joined in this pass. Erasing comes before the pointers are
  // taken; map entries do not move, so the pointers then hold until a later Gather erases them.
  std::erase_if(byKey, [](const auto& entry) { return !entry.second.material; });
  chunks.clear();
  for (auto& [key, chunk] : byKey) chunks.push_back(&chunk);
  std::erase_if(squaresByKey, [](const auto& entry) { return !entry.second.material; });
  shadowSquares.clear();
  for (auto& [key, square] : squaresByKey) shadowSquares.push_back(&square);
}

template <class Group>
void StaticScenery::Begin(Group& group, MeshRenderer& renderer, const Bounds& bounds) {
  // The material marks whether the group has begun, since a chunk may hold slices and no members.
  // Setting the bounds afresh also discards the extent from the last gathering.
  if (!group.material) {
    group.bounds = bounds;
    group.layer = renderer.Object().Layer();
    group.material = renderer.SharedMaterial();
  }
  group.bounds.Encapsulate(bounds);
}

template <class Group>
void StaticScenery::Join(Group& group, MeshRenderer& renderer, const Bounds& bounds, size_t own) {
  Begin(group, renderer, bounds);
  group.members.push_back(&renderer);
  // A sum, because the order of the renderers changes as others come and go.
  group.signature += own;
}

void StaticScenery::EnrolShadow(MeshRenderer& renderer, const Bounds& bounds, size_t own) {
  // The middle of the bounds decides, so a caster that reaches over an edge is still in one square
  // only.
  Join(squaresByKey[{FloorToInt(bounds.center.x / kShadowSquareSize),
                     FloorToInt(bounds.center.z / kShadowSquareSize), renderer.Object().Layer()}],
       renderer, bounds, own);
}

void StaticScenery::EnrolSlices(MeshRenderer& renderer, size_t own) {
  Slices& slices = slicesByOwn[own];
  if (slices.empty()) {
    std::map<std::pair<int, int>, Geometry> squares;
    Cut(renderer.GetMesh()->GetGeometry(), renderer.Object().LocalToWorld(), squares);
    for (auto& [square, geometry] : squares) {
      slices[square] = {std::move(geometry), renderer.GetColor(), renderer.WorldBounds().Max().y};
    }
  }
  for (auto& [square, slice] : slices) {
    // The same key as in Enrol, so a slice shares a chunk with the small things on its square if
    // their layer and material agree.
    Chunk& chunk = byKey[{square.first, square.second, renderer.Object().Layer(),
                          renderer.SharedMaterial().get()}];
    // The slice's own bounds, already in world space; those of the whole thing would stretch every
    // chunk it touches.
    Begin(chunk, renderer, slice.geometry.CalculateBounds());
    chunk.slices.push_back(&slice);
    size_t signature = own;
    MixInto(signature, square);
    chunk.signature += signature;
  }
}

void StaticScenery::Enrol(MeshRenderer& renderer, const Bounds& bounds, size_t own) {
  // Tint bakes the colour into the merged mesh, so a new colour must change the signature.
  MixInto(own, renderer.GetColor());
  Join(byKey[{FloorToInt(bounds.center.x / kChunkSize), FloorToInt(bounds.center.z / kChunkSize),
              renderer.Object().Layer(), renderer.SharedMaterial().get()}],
       renderer, bounds, own);
}

}  // namespace holdout
