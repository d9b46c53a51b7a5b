/*
 * Shows part of a sprite by building quads in shares of the picture, from 0 to 1 on each axis, and
 * mapping each corner to a position and a texture coordinate. A strip is one quad; a radial fill
 * has one for each quarter it has entered. Changes only raise a flag, and the next update rebuilds
 * once for all of them.
 */
#include "gui/sprites/glyx_progress_bar.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr float kLeastFill = 0.001f;

/// The part of a quarter that is filled, sweeping about `pivot` from the edge `from` to the edge
/// `to`.
std::array<Vec2, 4> Wedge(Vec2 pivot, Vec2 from, Vec2 to, float fill) {
  const float angle = Clamp01(fill) * kPi / 2;
  // Dividing by the larger part puts the tip of the ray on the edge of the square instead of on a
  // circle. A half-filled quarter gives (1, 1), its outer corner; a full one gives the whole
  // quarter.
  const Vec2 ray =
      Vec2(std::cos(angle), std::sin(angle)) / std::max(std::cos(angle), std::sin(angle));
  return {pivot, pivot + from, pivot + from + to * ray.y, pivot + from * ray.x + to * ray.y};
}

}  // namespace

void GlyxProgressBar::Describe(Fields<GlyxProgressBar>& fields) {
  GlyxSprite::Describe(fields);
  fields.Add("fillDirection", &GlyxProgressBar::mFillDirection);
  fields.Add("fillAmount", &GlyxProgressBar::mFillAmount);
  fields.Add("invert", &GlyxProgressBar::mInvert);
  fields.Add("rotated", &GlyxProgressBar::mRotated);
}

void GlyxProgressBar::OnUpdate() {
  // Runs first, so that a shift change it reports through `UpdateGeometry` is built in the same
  // update.
  GlyxSprite::OnUpdate();
  if (std::exchange(changed, false)) ForceBuild();
}

GlyxProgressBar::Quad GlyxProgressBar::Strip() const {
  const int axis = mFillDirection == FillDirection::Horizontal ? 0 : 1;
  float fill = Clamp01(mFillAmount);
  if (IsRoundShiftOn()) {
    const float texels = CurrentSprite().Size()[axis];
    // The moving edge goes to the lower whole texel either way. Of 50 texels, a fill of 0.33 ends
    // at 16; inverted, it takes 17 and starts at 33.
    fill = (mInvert ? std::ceil(fill * texels) : std::floor(fill * texels)) / texels;
  }
  Vec2 low(0);
  Vec2 high(1);
  if (mInvert) low[axis] = 1 - fill;
  if (!mInvert) high[axis] = fill;
  return {high, {high.x, low.y}, low, {low.x, high.y}};
}

std::vector<GlyxProgressBar::Quad> GlyxProgressBar::Wedges() const {
  Vec2 pivot(0.5f);
  // Each neighbouring pair of edges bounds one quarter.
  std::vector<Vec2> edges = {{0, 0.5f}, {-0.5f, 0}, {0, -0.5f}, {0.5f, 0}, {0, 0.5f}};
  if (mFillDirection == FillDirection::Radial90) {
    pivot = {0, 0};
    edges = {{1, 0}, {0, 1}};
  } else if (mFillDirection == FillDirection::Radial180) {
    pivot = {0, 0.5f};
    edges = {{0, -0.5f}, {1, 0}, {0, 0.5f}};
  }
  if (mInvert) std::ranges::reverse(edges);

  std::vector<Quad> wedges;
  // Counted in quarters: 0.6 of a circle is 2.4, giving wedges of 2.4, 1.4 and 0.4. `Wedge` clamps
  // the first two to full.
  float left = mFillAmount * static_cast<float>(edges.size() - 1);
  for (std::size_t i = 0; i + 1 < edges.size() && left >= kLeastFill; ++i, left -= 1) {
    wedges.push_back(Wedge(pivot, edges[i], edges[i + 1], left));
  }
  return wedges;
}

Geometry GlyxProgressBar::Build() const {
  using Flip = GlyxSpriteDefinition::Flip;
  Flip flip = CurrentSprite().flipped;
  if (mRotated) flip = flip == Flip::Clockwise ? Flip::Transposed : Flip::Clockwise;

  const auto corner = [&](Vec2 share) {
    const Vec2 point = (share - 0.5f) * Size();
    const Vec3 position = IsStrip() && IsRoundShiftOn() ? RoundVertex({point, 0}) : Snapped(point);
    return Vertex{position, CurrentSprite().UvAt(share, flip), GetColor()};
  };
  Geometry geometry;
  for (const Quad& quad : IsStrip() ? std::vector{Strip()} : Wedges()) {
    // `AddQuad` takes corners row by row, while a `Quad` runs round its outline. This order keeps
    // corners 0 and 2 opposite; passed straight through, the outline would cross itself.
    AddQuad(geometry, {corner(quad[1]), corner(quad[0]), corner(quad[2]), corner(quad[3])});
  }
  return geometry;
}

}  // namespace holdout
