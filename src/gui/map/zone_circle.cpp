/*
 * Paints a circle out of rings of quads: an optional tint from the radius outwards, then the line
 * as a fade in, a solid band and a fade out.
 */
#include "gui/map/zone_circle.h"

#include <vector>

#include "engine/content/fields.h"
#include "engine/render/frame/painter.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

namespace {

constexpr int kSegments = 72;
constexpr float kSoftEdge = 1.5f;
constexpr float kOutsideReach = 3000;

struct Rim {
  float radius;
  Color color;
};

/// A band round the origin that shades from one rim to the other.
void PaintBand(const PaintContext& context, Rim inner, Rim outer) {
  const auto corner = [&](Rim rim, int step) {
    // Each step is 5 degrees, and the last quad's step + 1 is 72, a full turn, which closes the
    // ring.
    const float angle = 2 * kPi * step / kSegments;
    // A tiny circle can ask for a negative radius, which would land on the opposite side, so it
    // shrinks to the centre instead.
    const Vec2 point = Vec2(std::cos(angle), std::sin(angle)) * std::max(rim.radius, 0.0f);
    return context.Corner(point, Vec2(0), rim.color * context.state.tint);
  };
  std::vector<ScreenVertex> vertices;
  for (int step = 0; step < kSegments; ++step) {
    vertices.insert(vertices.end(), {corner(inner, step), corner(outer, step),
                                     corner(outer, step + 1), corner(inner, step + 1)});
  }
  context.painter.DrawQuads(nullptr, vertices);
}

}  // namespace

void ZoneCircle::Describe(Fields<ZoneCircle>& fields) {
  Graphic::Describe(fields);
  fields.Add("thickness", &ZoneCircle::thickness);
  fields.Add("outsideColor", &ZoneCircle::outsideColor);
}

void ZoneCircle::Paint(const PaintContext& context) {
  const float radius = GetRectTransform().Width() / 2;
  // Painted first, so that the line lies over the tint.
  if (outsideColor.a > 0) PaintBand(context, {radius, outsideColor}, {kOutsideReach, outsideColor});

  const Rim inner{radius - thickness / 2, GetColor()};
  const Rim outer{radius + thickness / 2, GetColor()};
  const Color faded = GetColor().WithAlpha(0);
  // At width 100 and thickness 4 the line is solid from 48 to 52 and fades out at 46.5 and 53.5.
  PaintBand(context, {inner.radius - kSoftEdge, faded}, inner);
  PaintBand(context, inner, outer);
  PaintBand(context, outer, {outer.radius + kSoftEdge, faded});
}

}  // namespace holdout
