/*
 * Turns the rectangle, sprite and fill of an image into textured triangles and quads. Paint first
 * fits the rectangle to the sprite and then takes one of two ways: a turning fill becomes a fan of
 * triangles, and the rest is cut into up to nine quads, clipped to the filled part. Both work in
 * the widget's own space, and PaintContext::Corner takes each vertex to the screen. RawImage needs
 * none of this and draws its texture as a single quad.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/painter.h"

namespace holdout {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

// The corners run from the minimum up the left side, across, and down the right, so that the
// outline never crosses itself.
std::array<ScreenVertex, 4> Quad(const PaintContext& context, const Rect& rect, const Rect& uv,
                                 PackedColor color) {
  return {context.Corner(rect.Min(), uv.Min(), color),
          context.Corner({rect.x, rect.Max().y}, {uv.x, uv.Max().y}, color),
          context.Corner(rect.Max(), uv.Max(), color),
          context.Corner({rect.Max().x, rect.y}, {uv.Max().x, uv.y}, color)};
}

/// The four lines that cut a picture into three along each axis.
struct Slices {
  std::array<Vec2, 4> positions;
  std::array<Vec2, 4> uvs;
};

Slices Slice(const Rect& rect, const Sprite* sprite, float borderScale) {
  // Without a sprite the borders are zero and the size is 1, so that only the middle piece has an
  // area.
  const Vec4 border = sprite != nullptr ? sprite->Border() : Vec4(0);
  const Vec2 spriteSize = sprite != nullptr ? sprite->Size() : Vec2(1);
  Vec2 lower(border.x, border.y);
  Vec2 upper(border.z, border.w);
  // Corners that do not fit shrink on both axes, and so stay round.
  const Vec2 room = rect.Size() / glm::max(lower + upper, Vec2(0.001f));
  // Borders of 20 + 20 in a height of 30 give a room of 0.75, and corners at 0.75 of their size on
  // both axes.
  const float scale = std::min({borderScale, room.x, room.y});
  // A middle that is too long is cut short: squeezed, it would be filtered into a smear.
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = lower[axis] + upper[axis];
    // In sprite units, to compare with its size. As the scale is at most `room`, this is no less
    // than the borders.
    const float length = rect.Size()[axis] / scale;
    if (borders == 0 || length >= spriteSize[axis]) continue;
    // With borders of 20 + 20, a sprite 100 long and a length of 60, each border grows by 10 to
    // 30. The ends then show 0 to 30 and 70 to 100, and the middle is empty.
    lower[axis] += (length - borders) / 2;
    upper[axis] += (length - borders) / 2;
  }
  return {{rect.Min(), rect.Min() + lower * scale, rect.Max() - upper * scale, rect.Max()},
          {Vec2(0), lower / spriteSize, 1.0f - upper / spriteSize, Vec2(1)}};
}

void PaintSlices(const PaintContext& context, const Sprite::Region& region, const Slices& slices,
                 const Rect& shown, PackedColor color) {
  std::array<ScreenVertex, 9 * 4> vertices;
  auto end = vertices.begin();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Step 0 gives the lower left corner of the piece, step 1 the upper right.
      const auto corner = [&](const std::array<Vec2, 4>& lines, int step) {
        return Vec2(lines[column + step].x, lines[row + step].y);
      };
      const Vec2 from = corner(slices.positions, 0);
      const Vec2 to = corner(slices.positions, 1);
      const Vec2 min = glm::max(from, shown.Min());
      const Vec2 max = glm::min(to, shown.Max());
      // Skips pieces that are empty or outside the filled part. It also keeps `uvAt` from dividing
      // by zero.
      if (max.x <= min.x || max.y <= min.y) continue;

      const auto uvAt = [&](Vec2 point) {
        // A piece from 20 to 80 that is shown up to 50 ends halfway between its texture lines: a
        // fill uncovers the picture and does not squeeze it.
        return glm::mix(corner(slices.uvs, 0), corner(slices.uvs, 1), (point - from) / (to - from));
      };
      const Rect uv = Rect::FromCorners(region.UvAt(uvAt(min)), region.UvAt(uvAt(max)));
      end = std::ranges::copy(Quad(context, Rect::FromCorners(min, max), uv, color), end).out;
    }
  }
  if (end != vertices.begin()) {
    context.painter.DrawQuads(region.texture, {vertices.begin(), end});
  }
}

Rect LinearlyFilled(Rect rect, Image::Fill fill, float amount) {
  // Left and Down move the near edge so that the far one stays put. A width of 200 at 0.25 moves x
  // by 150 and leaves 50. This needs the full width, so it comes before the scaling.
  if (fill == Image::Fill::Left) rect.x += rect.width * (1 - amount);
  if (fill == Image::Fill::Down) rect.y += rect.height * (1 - amount);
  if (fill == Image::Fill::Left || fill == Image::Fill::Right) rect.width *= amount;
  if (fill == Image::Fill::Down || fill == Image::Fill::Up) rect.height *= amount;
  return rect;
}

/// A fan from the middle, in eighths of a turn so that it takes in the corners.
void PaintSector(const PaintContext& context, const Sprite::Region& region, const Rect& rect,
                 float turns, PackedColor color) {
  const auto vertexAt = [&](Vec2 share) {
    return context.Corner(rect.Min() + rect.Size() * share, region.UvAt(share), color);
  };
  // The middle is vertex 0, so step i of the loop adds vertex i + 1 and closes the triangle 0, i,
  // i + 1.
  std::vector<ScreenVertex> vertices{vertexAt(Vec2(0.5f))};
  std::vector<uint32_t> indices;
  // 0.3 turns are 2.4 eighths, rounded up to 3. The last step is then held at 0.3 turns by the
  // `min` below. Zero turns give no triangle.
  const uint32_t eighths = CeilToInt(std::abs(turns) * 8);
  for (uint32_t i = 0; i <= eighths; ++i) {
    const float angle = std::min(i / 8.0f, std::abs(turns)) * Sign(turns) * 2 * kPi;
    // Sine on x and cosine on y start at the top and go clockwise for positive turns.
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Carries the point from the circle to the edge of the unit square: at an eighth of a turn
    // both parts are 0.707, and the result is the corner at 0.5, 0.5. Working in shares of the
    // rectangle keeps this true for every proportion.
    const float toEdge = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    vertices.push_back(vertexAt(0.5f + direction * toEdge));
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  if (!indices.empty()) context.painter.DrawTriangles(region.texture, vertices, indices);
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", &Image::sprite);
  fields.Add("fill", &Image::fill);
  fields.Add("fillAmount", &Image::fillAmount);
  fields.Add("preserveAspect", &Image::preserveAspect);
  fields.Add("borderScale", &Image::borderScale);
}

void Image::SetNativeSize() {
  if (sprite) GetRectTransform().SetSize(sprite->Size());
}

Rect Image::SpriteRect() const {
  const Rect rect = GetRectTransform().GetRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 fitting = rect.Size() / sprite->Size();
  // The tighter axis decides. A sprite of 100 by 50 in 200 by 200 could grow 2 or 4 times; it
  // takes 2 and fills 200 by 100 about the centre.
  const Vec2 half = sprite->Size() * std::min(fitting.x, fitting.y) / 2.0f;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::Paint(const PaintContext& context) {
  const Rect rect = SpriteRect();
  // An empty side would also make the scale in `Slice` zero and lead to 0 / 0.
  if (rect.width <= 0 || rect.height <= 0) return;
  const Sprite::Region region = sprite ? sprite->Painted() : Sprite::Region();
  const PackedColor tint = GetColor() * context.state.tint;
  const float amount = Clamp01(fillAmount);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    PaintSector(context, region, rect, fill == Fill::Clockwise ? amount : -amount, tint);
  } else {
    PaintSlices(context, region, Slice(rect, sprite.get(), borderScale),
                LinearlyFilled(rect, fill, amount), tint);
  }
}

void Image::OnCreate() {
  const RectTransform& rect = GetRectTransform();
  // A stretched rectangle gets its size from the parent, and one with a size keeps it.
  if (rect.AnchorMin() == rect.AnchorMax() && rect.Size() == Vec2(0)) SetNativeSize();
}

void RawImage::Paint(const PaintContext& context) {
  if (!texture) return;
  const Color tint = GetColor() * context.state.tint;
  context.painter.DrawQuads(texture.get(),
                            Quad(context, GetRectTransform().GetRect(), kWholeTexture, tint));
}

}  // namespace holdout
