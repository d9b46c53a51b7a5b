#include "engine/render/models/model.h"

#include <fmt/core.h>

#include "engine/content/data_node.h"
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

Geometry Merge(const std::vector<ModelPiece>& pieces, const std::vector<std::string>& bones,
               Detail detail) {
  std::vector<PlacedPiece> placed;
  for (const ModelPiece& piece : pieces) {
    const Detail level = detail == Detail::Sketch ? Detail::Coarse : detail;
    if (!piece.only || *piece.only == level) placed.push_back({&piece, piece.GetBounds(detail)});
  }
  if (detail != Detail::Fine) DropTrifles(placed, detail);
  // Seen from above, the highest first: what they hide then costs the rasteriser next to nothing.
  // Anything see-through keeps its authored order.
  const auto isOpaque = [](const ModelPiece& p) { return p.bottomColor.a * p.topColor.a >= 1; };
  if (std::ranges::all_of(pieces, isOpaque)) {
    std::ranges::stable_sort(placed, {}, [](const PlacedPiece& p) { return -p.bounds.Max().y; });
  }

  Geometry merged;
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

std::shared_ptr<Mesh> MergePieces(std::vector<ModelPiece> pieces) {
  const std::vector<std::string> bones = CollectBones(pieces);
  const auto shared = std::make_shared<const std::vector<ModelPiece>>(std::move(pieces));
  const auto meshAt = [&](Detail detail) {
    auto mesh = std::make_shared<Mesh>([=] { return Merge(*shared, bones, detail); });
    mesh->SetBoneNames(bones);
    return mesh;
  };
  std::shared_ptr<Mesh> mesh = meshAt(Detail::Fine);
  mesh->SetCoarse(meshAt(Detail::Coarse));
  mesh->SetSketch(meshAt(Detail::Sketch));
  return mesh;
}

}  // namespace holdout
