/*
 * Builds rectangles as strips of vertex pairs and keeps the mesh, the texture offset and the
 * renderer's on/off state in step with the fields. BaseQuad runs the updates: its setters redo
 * only what a changed value affects, and OnCreate does everything once. The subclasses supply the
 * geometry through Build. ColorQuad also decides when it is visible, while GradientQuad keeps the
 * empty base version and leaves the renderer's state alone.
 */
#include "core/rendering/quads.h"

#include <set>

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

constexpr float kLeastVisible = 0.01f;

// Stores the value and tells whether it differs from the old one, which lets the setters skip a
// rebuild when nothing changed.
template <class T>
bool Change(T& field, const T& value) {
  return std::exchange(field, value) != value;
}

/// Joins each pair of vertices to the next with two triangles.
Geometry Strip(std::vector<Vertex> vertices) {
  Geometry strip{std::move(vertices)};
  // Four vertices make the triangles 0 1 2 and 1 3 2. The bound is written as `i + 3` because the
  // size is unsigned, and subtracting from it would wrap for a strip of fewer than three vertices.
  for (uint32_t i = 0; i + 3 < strip.vertices.size(); i += 2) {
    strip.indices.insert(strip.indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  strip.RecalculateNormals();
  return strip;
}

}  // namespace

void BaseQuad::Describe(Fields<BaseQuad>& fields) {
  fields.Add("anchor", &BaseQuad::anchor);
  fields.Add("size", &BaseQuad::size);
  fields.Add("sizeMultiplier", &BaseQuad::sizeMultiplier);
  fields.Add("scale", &BaseQuad::scale);
  fields.Add("offset", &BaseQuad::offset);
}

void BaseQuad::OnCreate() {
  UpdateOffset();
  UpdateMeshRenderer();
  UpdateMesh();
}

void BaseQuad::SetAnchor(AnchorEnum value) {
  if (Change(anchor, value)) UpdateMesh();
}

void BaseQuad::SetSize(Vec2 value) {
  if (!Change(size, value)) return;
  UpdateMeshRenderer();
  UpdateMesh();
}

void BaseQuad::SetScale(Vec2 value) {
  if (!Change(scale, value)) return;
  UpdateMeshRenderer();
  UpdateMesh();
}

void BaseQuad::SetOffset(Vec2 value) {
  if (Change(offset, value)) UpdateOffset();
}

MeshRenderer& BaseQuad::GetRenderer() const { return Object().GetOrAddComponent<MeshRenderer>(); }

void BaseQuad::UpdateOffset() { GetRenderer().SharedMaterial()->SetOffset(offset); }

void BaseQuad::UpdateMesh() {
  if (!mesh) mesh = std::make_shared<Mesh>();
  mesh->SetGeometry(Build());
  GetRenderer().SetMesh(mesh);
  // The scale goes to the object and not into the vertex positions, which use `size` alone.
  // VertexAt multiplies the texture coordinates by the same scale, so the texture repeats instead
  // of stretching. An x or y scale set on the object by other means is overwritten here; z is
  // kept.
  Object().SetLocalScale({TotalScale(), Object().LocalScale().z});
}

Vertex BaseQuad::VertexAt(Vec2 share, Color color) const {
  // The anchor's number is read as column and row of a 3 by 3 grid, so the enum values must keep
  // their order. MiddleRight is 5: column 2, row 1, pivot (1, 0.5). With a size of (4, 2) the
  // corners then run from (-4, -1) to (0, 1).
  const Vec2 pivot = Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f;
  return {{(share - pivot) * size, 0}, share * TotalScale(), color};
}

void ColorQuad::Describe(Fields<ColorQuad>& fields) {
  BaseQuad::Describe(fields);
  fields.Add("tintColor", &ColorQuad::tintColor);
}

void ColorQuad::OnCreate() {
  // First, so that the offset goes to our own copy of the material.
  UpdateColor();
  BaseQuad::OnCreate();
}

void ColorQuad::SetTintColor(Color value) {
  if (!Change(tintColor, value)) return;
  UpdateMeshRenderer();
  UpdateColor();
}

void ColorQuad::UpdateColor() { GetRenderer().OwnMaterial().SetColor("_TintColor", tintColor); }

void ColorQuad::UpdateMeshRenderer() {
  // Alpha and both scales share one threshold, so the smallest decides: a scale of 0.005 hides
  // even an opaque quad, and so does a negative one. Size is in units of length and only has to be
  // above 0.
  const float faintest = std::min({tintColor.a, TotalScale().x, TotalScale().y});
  GetRenderer().SetEnabled(faintest > kLeastVisible && std::min(Size().x, Size().y) > 0);
}

Geometry ColorQuad::Build() const {
  return Strip({VertexAt({0, 0}), VertexAt({0, 1}), VertexAt({1, 0}), VertexAt({1, 1})});
}

void GradientQuad::Describe(Fields<GradientQuad>& fields) {
  BaseQuad::Describe(fields);
  fields.Add("gradientDirection", &GradientQuad::gradientDirection);
  fields.Add("gradientColors", &GradientQuad::gradientColors);
}

void GradientQuad::SetGradientDirection(GradientDirectionEnum value) {
  if (Change(gradientDirection, value)) UpdateMesh();
}

Geometry GradientQuad::Build() const {
  std::set<float> portions;
  // The set sorts the key times and drops repeats, which would make strips of no width.
  for (const Gradient::Key& key : gradientColors.keys) portions.insert(key.time);
  // A single colour covers the whole quad.
  if (portions.size() < 2) portions = {0, 1};

  const bool isHorizontal = gradientDirection == GradientDirectionEnum::Horizontal;
  std::vector<Vertex> vertices;
  // Each key time gives one pair of vertices across the quad. Keys at 0, 0.5 and 1 make six
  // vertices and four triangles, with the colours blended between the pairs.
  for (const float along : portions) {
    for (const float across : {0.0f, 1.0f}) {
      const Vec2 share = isHorizontal ? Vec2(along, across) : Vec2(across, along);
      vertices.push_back(VertexAt(share, gradientColors.Evaluate(along)));
    }
  }
  return Strip(std::move(vertices));
}

}  // namespace holdout
