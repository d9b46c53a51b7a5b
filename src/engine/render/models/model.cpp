#include "engine/render/models/model.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/data_node.h"
#include "engine/render/assets/convex_hull.h"
#include "engine/render/renderers/skinned_renderer.h"

namespace holdout {
namespace {

struct PlacedPiece {
  const ModelPiece* piece;
  Bounds bounds;
};

std::vector<std::string> CollectBones(const std::vector<ModelPiece>& pieces) {
  std::vector<std::string> bones;
  for (const ModelPiece& piece : pieces) {
    if (!piece.bone.empty() && std::ranges::count(bones, piece.bone) == 0) {
      bones.push_back(piece.bone);
    }
  }
  if (std::ssize(bones) > SkinnedRenderer::kMaxBones) {
    throw ContentError(fmt::format("more than {} bones", SkinnedRenderer::kMaxBones));
  }
  return bones;
}

/// Leaves out the buttons, nails and petals, which are lost in a shadow or from afar.
void DropTrifles(std::vector<PlacedPiece>& placed, Detail detail) {
  // A blurred shadow from high above loses the leaves' points and the window frames as well.
  const float kLargestTrifle = detail == Detail::Sketch ? 0.9f : 0.55f;
  constexpr float kShareOfLargest = 0.3f;
  float largest = 0;
  for (const PlacedPiece& one : placed) largest = std::max(largest, Length(one.bounds.size));
  const float limit = std::min(kLargestTrifle, largest * kShareOfLargest);
  std::erase_if(placed, [&](const PlacedPiece& one) { return Length(one.bounds.size) < limit; });
}

/// How to merge the pieces: `hull` wraps them in convex shapes, and `seen` leaves out those inside.
struct Merging {
  Detail detail;
  bool hull = false;
  bool seen = false;
};

Geometry Merge(const std::vector<ModelPiece>& pieces, const std::vector<std::string>& bones,
               Merging merging) {
  const Detail detail = merging.detail;
  const bool hull = merging.hull;
  std::vector<PlacedPiece> placed;
  for (const ModelPiece& piece : pieces) {
    const Detail level = detail == Detail::Sketch ? Detail::Coarse : detail;
    if ((!piece.only || *piece.only == level) && !(merging.seen && piece.inside)) {
      placed.push_back({&piece, piece.GetBounds(detail)});
    }
  }
  if (detail != Detail::Fine) DropTrifles(placed, detail);
  // Seen from above, the highest first: what they hide then costs the rasteriser next to nothing.
  // Anything see-through keeps its authored order.
  const auto isOpaque = [](const ModelPiece& p) { return p.bottomColor.a * p.topColor.a >= 1; };
  if (std::ranges::all_of(pieces, isOpaque)) {
    std::ranges::stable_sort(placed, {}, [](const PlacedPiece& p) { return -p.bounds.Max().y; });
  }

  Geometry merged;
  if (hull) {
    // A step, a flower box or a lamp would stretch the hull out from a wall, and shade the ground
    // before it: so the main hull wraps only walls and other large pieces above the ground. A
    // named hull, such as a roof's, wraps all of its own.
    constexpr float kLowest = 0.3f;
    constexpr float kSmallestInMain = 2.5f;
    const auto wraps = [](const PlacedPiece& one) {
      return one.piece->hull && one.bounds.Max().y >= kLowest &&
             (!one.piece->hull->empty() || Length(one.bounds.size) >= kSmallestInMain);
    };
    std::map<std::string, Geometry> wrapped;
    for (const PlacedPiece& one : placed) {
      if (!wraps(one)) continue;
      wrapped[*one.piece->hull].Append(one.piece->shape->Triangles(detail), one.piece->transform);
    }
    std::vector<Geometry> hulls;
    for (const auto& [name, geometry] : wrapped)
      merged.Append(hulls.emplace_back(ConvexHull(geometry)));
    // What lies within a hull, such as the furniture, is lower than it wherever the sun may see.
    constexpr float kTolerance = 0.01f;
    const auto within = [&](const PlacedPiece& one) {
      const Geometry& own = one.piece->shape->Triangles(detail);
      return std::ranges::any_of(hulls, [&](const Geometry& hull) {
        return std::ranges::all_of(own.vertices, [&](const Vertex& vertex) {
          return Encloses(hull, TransformPoint(one.piece->transform, vertex.position), kTolerance);
        });
      });
    };
    std::erase_if(placed, [&](const PlacedPiece& one) { return wraps(one) || within(one); });
  }
  for (const auto& [piece, bounds] : placed) {
    const size_t first = merged.vertices.size();
    merged.Append(piece->shape->Triangles(detail), piece->transform);
    const auto bone = std::ranges::find(bones, piece->bone);
    const float bottom = bounds.Min().y;
    for (Vertex& vertex : std::span(merged.vertices).subspan(first)) {
      const float height = InverseLerp(bottom, bottom + bounds.size.y, vertex.position.y);
      vertex.color = Lerp(piece->bottomColor, piece->topColor, height);
      vertex.glow = PackedColor::Pack(piece->glow);
      vertex.bone = bone == bones.end() ? 0 : static_cast<uint8_t>(bone - bones.begin() + 1);
    }
  }
  return merged;
}

}  // namespace

Bounds ModelPiece::GetBounds(Detail detail) const {
  return shape->Triangles(detail).CalculateBounds(transform);
}

std::shared_ptr<Mesh> MergePieces(std::vector<ModelPiece> pieces, bool hullSketch) {
  const std::vector<std::string> bones = CollectBones(pieces);
  const bool hides = std::ranges::any_of(pieces, &ModelPiece::inside);
  const auto shared = std::make_shared<const std::vector<ModelPiece>>(std::move(pieces));
  const auto meshAt = [&](Merging merging) {
    auto mesh = std::make_shared<Mesh>([=] { return Merge(*shared, bones, merging); });
    mesh->SetBoneNames(bones);
    return mesh;
  };
  std::shared_ptr<Mesh> mesh = meshAt({Detail::Fine});
  mesh->SetCoarse(meshAt({Detail::Coarse}));
  if (hides) mesh->SetDistant(meshAt({Detail::Coarse, false, true}));
  mesh->SetSketch(meshAt({Detail::Sketch, hullSketch}));
  return mesh;
}

}  // namespace holdout
