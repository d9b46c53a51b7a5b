/*
 * Builds flat shapes as meshes whose colours sit in their vertices. `UpdateMesh` takes the
 * geometry from a subclass's `Build`, fits it to the screen, the atlas and the anchor, and keeps
 * the result as `original`. `ShowOriginal` then tints and scales a copy for the renderer. A change
 * of tint or scale therefore repeats only that last step, while a change of shape has to go
 * through `UpdateMesh`.
 */
#include "gui/sprites/drawable_mesh.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "gui/layout/size_helper.h"
#include "gui/sprites/glyx_sprite_collection_data.h"

namespace holdout {
namespace {

// A smaller inner radius than this counts as none: the shape is a filled disc and gets no soft
// inner edge.
constexpr float kFilledBelow = 0.1f;

}  // namespace

void DrawableMesh::Describe(Fields<DrawableMesh>& fields) {
  fields.Add("data", &DrawableMesh::data);
  fields.Add("spriteAtlasName", &DrawableMesh::spriteAtlasName);
  fields.Add("vertAnchor", &DrawableMesh::vertAnchor);
  fields.Add("horizAnchor", &DrawableMesh::horizAnchor);
  fields.Add("color", &DrawableMesh::color);
  fields.Add("scale", &DrawableMesh::scale);
}

void DrawableMesh::SetColor(Color value) {
  color = value;
  ShowOriginal();
}

void DrawableMesh::SetScale(Vec2 value) {
  scale = value;
  ShowOriginal();
}

void DrawableMesh::UpdateMesh() {
  if (GetComponent<MeshRenderer>() == nullptr) {
    Object().AddComponent<MeshRenderer>().SetMaterial(Content::Load<Material>("transparent"));
  }
  GetComponent<MeshRenderer>()->SetMesh(mesh);
  original = Build();
  // Comes before the anchor is worked out, so that the offset is measured in the same scaled units
  // as the vertices.
  for (Vertex& vertex : original.vertices) vertex.position *= SizeHelper::HeightFactor();
  CheckSpriteCollectionData();
  RecalculateAnchor();
  ShowOriginal();
}

// Gives all vertices the same texture coordinate, so the sprite adds one even colour and the shape
// comes from the vertices alone. Without a collection, or with a name it does not know,
// coordinates and material stay as they are.
void DrawableMesh::CheckSpriteCollectionData() {
  const int id = data ? data->GetSpriteIdByName(spriteAtlasName) : -1;
  if (id < 0) return;
  for (Vertex& vertex : original.vertices) vertex.uv = data->Definition(id).UvAt({0, 0});
  GetComponent<MeshRenderer>()->SetMaterial(data->Definition(id).materialInst);
}

// Moves the shape so that the chosen edge lies on the origin. One 100 wide and 40 high, built
// round the origin and anchored left and top, ends up with x from 0 to 100 and y from -40 to 0. A
// centred axis is not moved at all, so a sector keeps the centre of its circle there, not that of
// its bounds.
void DrawableMesh::RecalculateAnchor() {
  Bounds bounds;
  for (const Vertex& vertex : original.vertices) bounds.Encapsulate(vertex.position);
  Vec3 offset = kZero;
  if (horizAnchor == HorizontalAnchor::Left) offset.x = bounds.Min().x;
  if (horizAnchor == HorizontalAnchor::Right) offset.x = bounds.Max().x;
  if (vertAnchor == VerticalAnchor::Top) offset.y = bounds.Max().y;
  if (vertAnchor == VerticalAnchor::Bottom) offset.y = bounds.Min().y;
  for (Vertex& vertex : original.vertices) vertex.position -= offset;
}

void DrawableMesh::ShowOriginal() {
  // Works on a copy, so that repeated tints and scales do not build up on each other.
  Geometry shown = original;
  for (Vertex& vertex : shown.vertices) {
    vertex.color = vertex.color.Unpacked() * color;
    if (scale != Vec2(1)) vertex.position *= Vec3(scale, 0);
  }
  mesh->SetGeometry(std::move(shown));
}

void TorMesh::Describe(Fields<TorMesh>& fields) {
  DrawableMesh::Describe(fields);
  fields.Add("vertexCount", &TorMesh::vertexCount);
  fields.Add("segmentAngle", &TorMesh::segmentAngle);
  fields.Add("smallRadius", &TorMesh::smallRadius);
  fields.Add("bigRadius", &TorMesh::bigRadius);
  fields.Add("stretchSize", &TorMesh::stretchSize);
  fields.Add("startAngle", &TorMesh::startAngle);
  fields.Add("direction", &TorMesh::direction);
  fields.Add("gradientColors", &TorMesh::gradientColors);
  fields.Add("smoothWidth", &TorMesh::smoothWidth);
}

void TorMesh::SetStretchSize(Vec2 value) {
  stretchSize = value;
  UpdateMesh();
}

void TorMesh::SetBigRadius(float value) {
  bigRadius = value;
  UpdateMesh();
}

void TorMesh::SetBoundingBox(Vec2 size) {
  // The stretch is what remains of half the size beyond the radius: 100 by 60 with a radius of 20
  // gives 30 and 10. A size below the diameter gives 0, so the shape does not get smaller than its
  // circle.
  const Vec2 stretch = glm::max(size / 2.0f - bigRadius, 0.0f);
  if (stretch != stretchSize) SetStretchSize(stretch);
}

void TorMesh::SetBaseMeshColor(Color value) {
  for (Gradient::Key& key : gradientColors.keys) key.color = value.WithAlpha(key.color.a);
  UpdateMesh();
}

Gradient TorMesh::SmoothGradient() const {
  if (smoothWidth <= 0 || gradientColors.keys.size() < 2) return gradientColors;
  // The share of the outer radius taken by the fade, which lies outside `bigRadius`: a width of 5
  // on a radius of 20 gives 0.2. A filled disc is then opaque up to 0.8 and clear at 1; a ring
  // also rises from clear at 0 to opaque at 0.2.
  const float edge =
      static_cast<float>(smoothWidth) / (bigRadius + static_cast<float>(smoothWidth));
  const bool isFilled = smallRadius < kFilledBelow;
  // The set sorts the times and merges equal ones, so the new keys come out in order and without
  // repeats.
  std::set<float> times = {0, isFilled ? 0 : edge, 1 - edge, 1};
  for (const Gradient::Key& key : gradientColors.keys) times.insert(key.time);

  Gradient smooth;
  for (const float time : times) {
    const float inside = isFilled ? 1 - time : std::min(time, 1 - time);
    smooth.keys.push_back({time, gradientColors.Evaluate(time).WithAlpha(Clamp01(inside / edge))});
  }
  return smooth;
}

Geometry TorMesh::Build() {
  const Gradient gradient = SmoothGradient();
  std::set<float> rings;
  for (const Gradient::Key& key : gradient.keys) rings.insert(key.time);
  // The added one keeps the divisions by `steps` valid for an angle of zero or less. A full circle
  // with a `vertexCount` of 20 has 21 steps and 22 columns, the last lying on the first.
  const int steps =
      std::max(static_cast<int>(segmentAngle / 360 * static_cast<float>(vertexCount)), 0) + 1;
  const float width = bigRadius + static_cast<float>(std::max(smoothWidth, 0)) - smallRadius;

  Geometry geometry;
  for (int column = 0; column <= steps; ++column) {
    const float angle =
        (startAngle + segmentAngle * static_cast<float>(column) / static_cast<float>(steps)) *
        kDegToRad;
    const float around = static_cast<float>(column) / static_cast<float>(steps + 1);
    for (const float ring : rings) {
      const Vec2 point = Vec2(std::sin(angle), std::cos(angle)) * (smallRadius + width * ring);
      geometry.vertices.push_back(
          {Vec3(point + glm::sign(point) * stretchSize, 0),
           {around, ring},
           gradient.Evaluate(direction == GradientDirection::Radial ? ring : around)});
    }
  }
  const auto count = static_cast<std::uint32_t>(rings.size());
  // Joins each vertex with its neighbour on the next ring and with the same pair one column on.
  // With two rings, 0 gives the triangles 0, 1, 2 and 2, 1, 3. The last ring of a column is
  // skipped, as its successor already belongs to the next column.
  for (std::uint32_t a = 0; a + count < geometry.vertices.size(); ++a) {
    if ((a + 1) % count == 0) continue;
    geometry.indices.insert(geometry.indices.end(),
                            {a, a + 1, a + count, a + count, a + 1, a + count + 1});
  }
  return geometry;
}

void TrapezoidMesh::Describe(Fields<TrapezoidMesh>& fields) {
  DrawableMesh::Describe(fields);
  fields.Add("topWidth", &TrapezoidMesh::topWidth);
  fields.Add("bottomWidth", &TrapezoidMesh::bottomWidth);
  fields.Add("height", &TrapezoidMesh::height);
  fields.Add("smoothFactorX", &TrapezoidMesh::smoothFactorX);
  fields.Add("smoothFactorY", &TrapezoidMesh::smoothFactorY);
}

// `length` must be one of this mesh's own measures, as `Build` reads them again at once. Each call
// rebuilds the whole mesh.
void TrapezoidMesh::Reshape(float& length, float value) {
  length = value;
  UpdateMesh();
}

Geometry TrapezoidMesh::Build() {
  const Vec2 corners[] = {
      {-bottomWidth, -height}, {-topWidth, height}, {topWidth, height}, {bottomWidth, -height}};
  // The fading border grows with the shape: at a factor of 0.01, a side 100 from the centre fades
  // out at 101.
  const Vec2 border(1 + smoothFactorX, 1 + smoothFactorY);
  Geometry geometry;
  for (const Vec2& corner : corners) geometry.vertices.push_back({Vec3(corner / 2.0f, 0)});
  for (const Vec2& corner : corners) {
    geometry.vertices.push_back({Vec3(corner / 2.0f * border, 1), {}, kWhite.WithAlpha(0)});
  }
  // The first two triangles fill the inside, and the other eight join the inner corners 0 to 3 to
  // the transparent outer corners 4 to 7.
  geometry.indices = {0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3,
                      7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0};
  return geometry;
}

}  // namespace holdout
