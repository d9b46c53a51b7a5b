/*
 * Turns a row of knots into a band of quads, one for each gap between neighbours. Subclasses
 * supply the knots with their progress, which picks width, colour and the texture's u along the
 * band; `Widened` gives them bounds that fit the result.
 */
#include "engine/effects/ribbon_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/frame/draw_list.h"

namespace holdout {

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
  EffectRenderer::Describe(fields);
  fields.Add("startWidth", &RibbonRenderer::startWidth);
  fields.Add("endWidth", &RibbonRenderer::endWidth);
  fields.Add("startColor", &RibbonRenderer::startColor);
  fields.Add("endColor", &RibbonRenderer::endColor);
  fields.Add("flat", &RibbonRenderer::flat);
}

void RibbonRenderer::SetColors(Color start, Color end) {
  startColor = start;
  endColor = end;
}

Bounds RibbonRenderer::Widened(Bounds bounds) const {
  // Half a width sticks out on either side of the knots: widths of 0.1 and 0.3 add 0.3 in all,
  // 0.15 a side.
  bounds.size += std::max(startWidth, endWidth);
  return bounds;
}

void RibbonRenderer::SubmitRibbon(DrawList& list, std::span<const Knot> knots) {
  if (knots.size() < 2) return;
  std::vector<Vertex> vertices;
  vertices.reserve(4 * knots.size());
  Vertex lastLeft;
  Vertex lastRight;
  for (std::size_t index = 0; index < knots.size(); ++index) {
    const auto& [position, progress] = knots[index];
    // An inner knot takes its direction from both neighbours, so adjoining quads share an edge at
    // bends; the end knots have just one neighbour to use.
    const Vec3 along = knots[std::min(index + 1, knots.size() - 1)].position -
                       knots[index > 0 ? index - 1 : 0].position;
    const Vec3 facing = flat ? kUp : list.View().position - position;
    const Vec3 side = Normalized(Cross(facing, along)) * Lerp(startWidth, endWidth, progress) / 2.f;
    const PackedColor color = Lerp(startColor, endColor, progress) * GetColor();
    const Vertex left{position - side, {progress, 1}, color};
    const Vertex right{position + side, {progress, 0}, color};
    if (index > 0) vertices.insert(vertices.end(), {lastRight, lastLeft, left, right});
    lastLeft = left;
    lastRight = right;
  }
  list.AddQuads(Look(), vertices);
}

}  // namespace holdout
