/*
 * Gives sprites their shapes: a single quad, a sliced or tiled rectangle, and a disc, besides a
 * mask that has no sprite. The sprites return their geometry from `Build` for the base class to
 * set, while the mask sets its own. Sliced and tiled sprites share one `Build`, which crosses the
 * strips of both axes, and differ only in how they cut an axis. In a layout cell, a plain sprite
 * changes its scale and a dimensioned one its dimensions, unless the size is locked.
 */
#include "gui/sprites/glyx_sprite.h"

#include "core/tweens/pose_tweens.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"

namespace holdout {
namespace {

constexpr float kToFaceSeconds = 0.3f;
constexpr float kToFaceScale = 5;
constexpr float kToFaceDepth = -5;
constexpr float kCircleFringe = 1.03f;

}  // namespace

Geometry GlyxSprite::Build() const {
  Geometry geometry;
  AddPatch(geometry, Rect::FromCorners(-Size() / 2.0f, Size() / 2.0f), {0, 0, 1, 1});
  return geometry;
}

void GlyxSprite::RepositionForCell(const LayoutCellInfo& info) {
  if (AlignIfLocked(info)) return;
  // Divides by the unscaled size, as `Size()` already contains the old scale: a picture 50 wide
  // gets a scale of 4 in a cell of 200.
  SetScale({info.cellRect.Size() / CurrentSprite().Size(), 1});
  Object().SetLocalPosition({0, 0, Object().LocalPosition().z});
}

void GlyxSprite::PlaySpriteToFaceAnimation(const GlyxSprite& sprite, Color color) {
  GlyxSprite& copy = Instantiate(sprite, sprite.Object().Parent());
  SceneObject& object = copy.Object();
  object.SetLocalPosition({0, 0, kToFaceDepth});
  object.SetLocalScale(kOne);
  copy.SetColor(color);

  TweenScale::SetScale(object, Vec3(kToFaceScale), kToFaceSeconds);
  TweenColor& fade = TweenColor::SetColor(object, kClear, kToFaceSeconds);
  // The mask leaves only alpha to the tween, so it runs from 1 to 0 while the copy keeps the red,
  // green and blue of `color`.
  fade.SetBeginColor(kWhite);
  fade.SetChanelMask({.r = false, .g = false, .b = false});
  // The copy belongs to nobody else here, so the end of its fade removes it. Growing takes the
  // same time.
  fade.SetOnFinishedDelegate([](Tweener& tween) { Destroy(tween.Object()); });
}

void GlyxDimensionedSprite::Describe(Fields<GlyxDimensionedSprite>& fields) {
  GlyxBaseSprite::Describe(fields);
  fields.Add("dimensions", &GlyxDimensionedSprite::dimensions);
}

void GlyxDimensionedSprite::SetDimensions(Vec2 value) {
  if (std::exchange(dimensions, value) != value) UpdateGeometry();
}

void GlyxDimensionedSprite::RepositionForCell(const LayoutCellInfo& info) {
  // A scale of zero on either axis would be divided by below.
  if (AlignIfLocked(info) || Scale().x * Scale().y == 0) return;
  // Dimensions are before scaling: a cell of 200 at scale 2 asks for 100, and `Size()` is 200
  // again.
  SetDimensions(info.cellRect.Size() / Vec2(Scale()));
}

Geometry GlyxDimensionedSprite::Build() const {
  // Strips start from 0 at the lower left, while the mesh is centred. With a dimension of 100 and
  // a scale of 2, 0 lands at -100 and 100 at 100.
  const auto placed = [this](float x, float y) {
    return Vec2(x, y) * Vec2(Scale()) - Size() / 2.0f;
  };
  Geometry geometry;
  for (const auto& [rowPlace, rowShare] : Strips(1)) {
    for (const auto& [place, share] : Strips(0)) {
      AddPatch(geometry,
               Rect::FromCorners(placed(place[0], rowPlace[0]), placed(place[1], rowPlace[1])),
               Rect::FromCorners({share[0], rowShare[0]}, {share[1], rowShare[1]}));
    }
  }
  return geometry;
}

void GlyxSliceBorders::Describe(Fields<GlyxSliceBorders>& fields) {
  fields.Add("borderTop", &GlyxSliceBorders::borderTop);
  fields.Add("borderBottom", &GlyxSliceBorders::borderBottom);
  fields.Add("borderLeft", &GlyxSliceBorders::borderLeft);
  fields.Add("borderRight", &GlyxSliceBorders::borderRight);
}

void GlyxSliceBordersCollector::Describe(Fields<GlyxSliceBordersCollector>& fields) {
  fields.Add("borders", &GlyxSliceBordersCollector::borders);
}

GlyxSliceBorders GlyxSliceBordersCollector::GetBordersForID(const std::string& id) const {
  // A sprite without an entry gets borders of one half, so that its corners take the whole picture
  // and the middle repeats its centre line.
  return borders.Contains(id) ? borders.At(id) : GlyxSliceBorders();
}

std::vector<GlyxDimensionedSprite::Strip> GlyxSlicedSprite::Strips(int axis) const {
  // Bound by position: the names must follow the order in which `GlyxSliceBorders` declares its
  // fields.
  const auto [top, bottom, left, right] =
      GlyxSliceBordersCollector::Instance().GetBordersForID(CurrentSprite().name);
  const Vec2 share = axis == 0 ? Vec2(left, right) : Vec2(bottom, top);
  const float length = Dimensions()[axis];
  // Borders keep their natural size until they would meet. Two of 20 in a length of 30 become 15
  // each, with nothing between them; their shares stay, so the picture is squeezed there.
  const Vec2 border = glm::min(share * CurrentSprite().Size()[axis], length / 2);
  return {{{0, border[0]}, {0, share[0]}},
          {{border[0], length - border[1]}, {share[0], 1 - share[1]}},
          {{length - border[1], length}, {1 - share[1], 1}}};
}

std::vector<GlyxDimensionedSprite::Strip> GlyxTiledSprite::Strips(int axis) const {
  const float tile = CurrentSprite().Size()[axis];
  std::vector<Strip> strips;
  for (float start = 0; start < Dimensions()[axis]; start += tile) {
    // The last tile is cut, not squeezed: tiles of 50 over 120 give 50, 50 and 20, the last with
    // 0.4 of the picture.
    const float length = std::min(tile, Dimensions()[axis] - start);
    strips.push_back({{start, start + length}, {0, length / tile}});
  }
  return strips;
}

void CircleColoredMesh::Describe(Fields<CircleColoredMesh>& fields) {
  GlyxBaseSprite::Describe(fields);
  fields.Add("vertexCount", &CircleColoredMesh::vertexCount);
}

Geometry CircleColoredMesh::Build() const {
  // Below 2 there is no side to draw, and a count of 0 would wrap to a huge unsigned number in the
  // next line.
  if (vertexCount < 2) return {};
  const auto sides = static_cast<std::uint32_t>(vertexCount - 1);
  const Vec2 uv = CurrentSprite().UvAt({0, 0});
  Geometry geometry;
  // The centre comes first, then the rim, then the fringe. A `vertexCount` of 10 gives 9 sides and
  // 19 vertices.
  geometry.vertices.assign(2 * sides + 1, {kZero, uv, GetColor()});
  for (std::uint32_t rim = 1; rim <= sides; ++rim) {
    const float angle = 2 * kPi * static_cast<float>(rim - 1) / static_cast<float>(sides);
    const Vec3 point = Vec3(std::sin(angle), std::cos(angle), 0) * Scale();
    geometry.vertices[rim].position = point;
    // The fringe lies 3% further out with no alpha, which fades the rim.
    geometry.vertices[rim + sides] = {point * kCircleFringe, uv, GetColor().WithAlpha(0)};
    // The last side joins the first: with 9 sides, 8 is followed by 9 and 9 by 1. Each side adds
    // one triangle of the disc and two of the fringe.
    const std::uint32_t next = rim % sides + 1;
    geometry.indices.insert(geometry.indices.end(), {0, next, rim, rim, next + sides, rim + sides,
                                                     rim, next, next + sides});
  }
  return geometry;
}

void GlyxUIMask::Describe(Fields<GlyxUIMask>& fields) {
  GlyxBaseMesh::Describe(fields);
  fields.Add("size", &GlyxUIMask::size);
}

// Creation, a new shift and a new cell all come through here. A `size` set from outside shows only
// after the next call.
void GlyxUIMask::Build() {
  const auto corner = [this](float x, float y) {
    return Vertex{Snapped(size * Vec2(x, y) / 2.0f)};
  };
  Geometry geometry;
  AddQuad(geometry, {corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, -1)});
  SetCurrentMaterial(Content::Load<Material>("depth_mask"));
  SetGeometry(std::move(geometry));
}

void GlyxUIMask::RepositionForCell(const LayoutCellInfo& info) {
  size = info.cellRect.Size();
  Build();
}

}  // namespace holdout
