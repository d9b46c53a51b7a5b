/*
 * Builds the view of a camera and the list of things to draw from it. Meshes go in by pointer,
 * while loose triangles are copied into one shared geometry and each item holds a range of its
 * indices. Both ways end in Add, which applies the current order and replacement material and
 * works out the rank. KeepLooseFacing may then thin the loose triangles, and Sort arranges the
 * items by queue, order and rank, with equal materials and meshes side by side where blending
 * allows it.
 */
#include "engine/render/frame/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <tuple>

namespace holdout {

Viewpoint Viewpoint::Of(Vec3 position, Quat rotation, Vec2 halfExtent, bool orthographic,
                        Vec2 clipRange, float pixelHeight) {
  const float nearest = clipRange.x;
  // The frustum wants its extent on the near plane, and the one given is for distance 1: a half
  // height of 0.577 with a near plane at 0.5 becomes about 0.289.
  const Vec2 half = orthographic ? halfExtent : halfExtent * nearest;
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, clipRange.y)
                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, clipRange.y);
  // Points are first moved so that the eye is at the origin, then turned back by the rotation. The
  // other order would turn them about the world's origin.
  const Mat4 view = glm::translate(glm::mat4_cast(Inverse(rotation)), -position);
  return {.position = position,
          .right = rotation * kRight,
          .up = rotation * kUp,
          .forward = rotation * kForward,
          .viewProjection = projection * view,
          .orthographic = orthographic,
          .pixelsPerUnit = pixelHeight / (2 * halfExtent.y)};
}

Rect Viewpoint::AreaOf(const Bounds& bounds) const {
  constexpr float kNearest = 1e-4f;
  const Rect everywhere{-1e9f, -1e9f, 2e9f, 2e9f};
  Vec2 least(std::numeric_limits<float>::max());
  Vec2 most = -least;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner's number choose the signs: corner 5 is (1, -1, 1).
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec4 clip = viewProjection * Vec4(bounds.center + sign * bounds.Extents(), 1);
    // Dividing by a w near or below zero would throw the corner to a wrong place on screen, so one
    // such corner makes the area unlimited. In an orthographic view w is 1.
    if (clip.w < kNearest) return everywhere;
    least = glm::min(least, Vec2(clip) / clip.w);
    most = glm::max(most, Vec2(clip) / clip.w);
  }
  return Rect::FromCorners(least, most);
}

// Distance is measured straight from the eye, not along the view, and held to at least 0.01 so
// that a point at the eye gives a finite result.
float Viewpoint::PixelsCovered(float length, Vec3 point) const {
  constexpr float kNearest = 0.01f;
  return length * pixelsPerUnit /
         (orthographic ? 1 : std::max(Distance(point, position), kNearest));
}

// From vertex 4 with a count of 8 this adds 4, 5, 6, 4, 6, 7 and then 8, 9, 10, 8, 10, 11. One to
// three vertices left over at the end get no triangles.
void AppendQuadIndices(std::vector<uint32_t>& indices, size_t first, size_t count) {
  for (auto at = static_cast<uint32_t>(first); at + 4 <= first + count; at += 4) {
    indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
  }
}

void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& transform, Color tint,
                       std::span<const Mat4> bones) {
  const Bounds bounds = mesh.GetBounds().Transformed(transform);
  // A negative determinant means that the transform mirrors the mesh, which turns the winding of
  // its triangles round.
  Add({.material = &material,
       .mesh = &mesh,
       .transform = transform,
       .tint = tint,
       .bones = bones,
       .mirrored = glm::determinant(glm::mat3(transform)) < 0,
       .area = viewpoint.AreaOf(bounds)},
      bounds);
}

void DrawList::AddTriangles(const Material& material, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  const size_t firstIndex = loose.indices.size();
  // Must be read before AddLoose appends the vertices. With 100 already there, a caller's index 2
  // becomes 102.
  const auto first = static_cast<uint32_t>(loose.vertices.size());
  for (uint32_t index : indices) loose.indices.push_back(first + index);
  AddLoose(material, vertices, firstIndex);
}

void DrawList::AddQuads(const Material& material, std::span<const Vertex> vertices) {
  const size_t firstIndex = loose.indices.size();
  AppendQuadIndices(loose.indices, loose.vertices.size(), vertices.size());
  AddLoose(material, vertices, firstIndex);
}

void DrawList::AddCopy(const Mesh& mesh, const Material& material, const Mat4& transform,
                       Color tint) {
  const size_t firstVertex = loose.vertices.size();
  const size_t firstIndex = loose.indices.size();
  loose.Append(mesh.GetGeometry(), transform);
  AddLooseItem(material, firstVertex, firstIndex, tint);
}

void DrawList::AddLoose(const Material& material, std::span<const Vertex> vertices,
                        size_t firstIndex) {
  const size_t firstVertex = loose.vertices.size();
  loose.vertices.insert(loose.vertices.end(), vertices.begin(), vertices.end());
  AddLooseItem(material, firstVertex, firstIndex);
}

// The item takes all vertices and indices from the given starts to the end, so it has to be made
// right after they are appended. Without vertices no item is made.
void DrawList::AddLooseItem(const Material& material, size_t firstVertex, size_t firstIndex,
                            Color tint) {
  const std::span<const Vertex> vertices = std::span(loose.vertices).subspan(firstVertex);
  if (vertices.empty()) return;
  Vec3 least(std::numeric_limits<float>::max());
  Vec3 most = -least;
  for (const Vertex& vertex : vertices) {
    least = glm::min(least, vertex.position);
    most = glm::max(most, vertex.position);
  }
  // The area covers all the vertices, but the bounds for ranking are a mere point halfway between
  // the first and last one, from which Add takes the distance of a blended item.
  Add({.material = &material,
       .tint = tint,
       .firstIndex = static_cast<uint32_t>(firstIndex),
       .indexCount = static_cast<uint32_t>(loose.indices.size() - firstIndex),
       .area = viewpoint.AreaOf(Bounds::FromCorners(least, most))},
      {(vertices.front().position + vertices.back().position) / 2.0f, kZero});
}

void DrawList::Add(Item item, const Bounds& bounds) {
  constexpr float kGroundSize = 12;
  // Comes first, so that queue and rank follow from the material that is really drawn with.
  if (replacement != nullptr) item.material = replacement;
  item.order = order;

  if (item.material->IsOrderFree()) {
    item.rank = 0;
  } else if (item.material->Queue() >= Material::kFirstSortedQueue) {
    const float distance = Dot(bounds.center - viewpoint.position, viewpoint.forward);
    // Farther items get lower ranks and are drawn first: distances of 30 and 10 give -30 and -10.
    // A NaN would break the ordering that the sort depends on, so a distance that is not finite
    // counts as 0.
    item.rank = std::isfinite(distance) ? -distance : 0;
  } else if (item.mesh != nullptr) {
    // Tall things first and the layers of the ground last, so that hidden pixels are not shaded.
    // Copies of a prop all get one rank, which keeps them in one call.
    const bool isGround = std::max(bounds.size.x, bounds.size.z) > kGroundSize;
    // Ground uses its top in the world, other things that of their untransformed mesh. A crate 3
    // high gets -3 and goes before a wide tile whose top is at 0.1, with -0.1.
    item.rank = -(isGround ? bounds : item.mesh->GetBounds()).Max().y;
  }
  items.push_back(item);
}

// Builds a new index list and points each loose item at its part of it; vertices stay put, and
// mesh items are passed over. An item may end up with no indices. Materials that do not cull back
// faces keep all their triangles.
void DrawList::KeepLooseFacing(Vec4 towards) {
  std::vector<uint32_t> kept;
  for (Item& item : items) {
    if (item.mesh != nullptr) continue;
    const size_t first = kept.size();
    const bool culls = item.material->State().cull == CullMode::Back;
    for (size_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
      if (!culls || loose.Faces(i, towards)) {
        kept.insert(kept.end(), loose.indices.begin() + i, loose.indices.begin() + i + 3);
      }
    }
    item.firstIndex = static_cast<uint32_t>(first);
    item.indexCount = static_cast<uint32_t>(kept.size() - first);
  }
  // Swapped in last, because the ranges of items still to be visited refer to the old list.
  loose.indices = std::move(kept);
}

void DrawList::Sort() {
  // Addresses only bring equal meshes together; the picture does not depend on their order.
  const auto key = [](const Item& item) {
    // Blended items leave material and mesh out of the key, since grouping by them could change
    // which of two equally distant items is drawn first.
    const bool isSorted =
        item.material->Queue() >= Material::kFirstSortedQueue && !item.material->IsOrderFree();
    return std::tuple(item.material->Queue(), item.order, item.rank,
                      isSorted ? 0 : item.material->BatchKey(), isSorted ? nullptr : item.mesh,
                      item.mirrored);
  };
  std::vector<std::pair<decltype(key(Item())), size_t>> keys;
  // The item's position is the last thing compared, so items with equal keys stay in the order in
  // which they were added.
  for (const Item& item : items) keys.emplace_back(key(item), keys.size());
  std::ranges::sort(keys);

  std::vector<Item> sorted;
  for (const auto& entry : keys) sorted.push_back(items[entry.second]);
  items = std::move(sorted);
}

}  // namespace holdout
