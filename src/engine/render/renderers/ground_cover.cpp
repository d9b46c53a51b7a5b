/*
 * Covers the ground with small models, one square at a time. Submit walks the squares of the area
 * and asks Tile for those in view; Tile gathers the ground's triangles in a GroundSample, lets
 * Strew place each kind by the colour below, and keeps the mesh. A square is built once and does
 * not follow later changes to the ground or the kinds. The squares hold world positions, so they
 * are joined and drawn without a transform.
 */
#include "engine/render/renderers/ground_cover.h"

#include "engine/content/fields.h"
#include "engine/render/assets/hash.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/frustum.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

constexpr float kHeight = 0.6f;

/// The triangles of the ground that touch a rectangle, as seen from above.
class GroundSample {
 public:
  GroundSample(Vec2 least, Vec2 most) : least(least), most(most) {}

  void Add(const MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    // Rejects the whole mesh by its bounds before its geometry is copied into world space.
    if (!renderer.GetMesh() || !Touches(FromAbove(bounds.Min()), FromAbove(bounds.Max()))) return;

    Geometry placed;
    placed.Append(renderer.GetMesh()->GetGeometry(), renderer.Object().LocalToWorld());
    for (size_t i = 0; i + 2 < placed.indices.size(); i += 3) {
      const Vertex& first = placed.vertices[placed.indices[i]];
      const Vec2 a = FromAbove(first.position);
      const Vec2 b = FromAbove(placed.vertices[placed.indices[i + 1]].position);
      const Vec2 c = FromAbove(placed.vertices[placed.indices[i + 2]].position);
      if (Touches(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) {
        // A face is reduced to the height and colour of its first corner.
        faces.push_back({a, b, c, first.position.y, first.color});
      }
    }
  }

  /// The colour of the highest face at `point`.
  std::optional<PackedColor> ColorAt(Vec2 point) const {
    const Face* top = nullptr;
    for (const Face& face : faces) {
      // The cheap height test comes first. At equal heights the face added earlier stays.
      if ((top == nullptr || face.height > top->height) && face.Covers(point)) top = &face;
    }
    return top != nullptr ? std::optional(top->color) : std::nullopt;
  }

 private:
  struct Face {
    bool Covers(Vec2 point) const {
      const auto isRightOf = [point](Vec2 from, Vec2 to) {
        // True only strictly to one side, so a point on an edge is not covered. All three tests
        // hold only for triangles that face up; those facing down cover nothing.
        return (to.x - from.x) * (point.y - from.y) < (to.y - from.y) * (point.x - from.x);
      };
      return isRightOf(a, b) && isRightOf(b, c) && isRightOf(c, a);
    }

    Vec2 a, b, c;
    float height;
    PackedColor color;
  };

  static Vec2 FromAbove(Vec3 point) { return {point.x, point.z}; }

  bool Touches(Vec2 from, Vec2 to) const {
    return from.x <= most.x && from.y <= most.y && to.x >= least.x && to.y >= least.y;
  }

  Vec2 least;
  Vec2 most;
  std::vector<Face> faces;
};

void Strew(const GroundCover::Kind& kind, const GroundSample& ground, Vec2 corner,
           RandomStream& random, Geometry& geometry) {
  constexpr float kSize = GroundCover::kTileSize;
  // The fraction left over becomes a chance of one more try: a density of 0.125 gives 12.5, so 12
  // or 13 tries. Tries that land on other colours are lost, not repeated.
  const int tries = FloorToInt(kind.density * kSize * kSize + random.Value());
  for (int i = 0; i < tries; ++i) {
    const Vec2 point = corner + Vec2{random.Value(), random.Value()} * kSize;
    const std::optional<PackedColor> below = ground.ColorAt(point);
    // The packed colours must match exactly. A point without ground matches none, and a kind with
    // an empty list grows nowhere.
    if (std::ranges::none_of(kind.on, [&](Color color) { return below == PackedColor(color); })) {
      continue;
    }
    const Quat yaw = Euler(0, random.Range(0.0f, 360.0f), 0);
    const Vec3 scale(random.Range(kind.scale.x, kind.scale.y));
    geometry.Append(kind.model->GetGeometry(), Compose({point.x, 0, point.y}, yaw, scale));
  }
}

}  // namespace

void GroundCover::Kind::Describe(Fields<Kind>& fields) {
  fields.Add("model", &Kind::model).Required();
  fields.Add("on", &Kind::on);
  fields.Add("density", &Kind::density);
  fields.Add("scale", &Kind::scale);
}

void GroundCover::Describe(Fields<GroundCover>& fields) {
  Renderer::Describe(fields);
  fields.Add("kinds", &GroundCover::kinds);
  fields.Add("area", &GroundCover::area);
}

Mesh& GroundCover::Tile(int x, int z) {
  // Looking up a new square inserts an empty pointer, which is filled through this reference at
  // the end.
  std::shared_ptr<Mesh>& tile = tiles[{x, z}];
  if (tile) return *tile;

  const Vec2 corner = Vec2(x, z) * kTileSize;
  GroundSample ground(corner, corner + kTileSize);
  SceneObject& land = Object().Parent() != nullptr ? *Object().Parent() : Object();
  for (const MeshRenderer* renderer : land.GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->Object().Layer() == Object().Layer()) ground.Add(*renderer);
  }

  // Seeded by the square's own coordinates, so it looks the same in whatever order squares are
  // visited. The casts keep a negative z out of the half that holds x. All kinds draw from this
  // one stream, so altering one can shift those after it.
  RandomStream random(std::uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(z));
  Geometry geometry;
  for (const Kind& kind : kinds) Strew(kind, ground, corner, random, geometry);
  tile = std::make_shared<Mesh>(std::move(geometry));
  return *tile;
}

Bounds GroundCover::WorldBounds() const { return {Position(), {area.x, kHeight * 2, area.y}}; }

void GroundCover::Submit(DrawList& list) {
  const Frustum frustum(list.View().viewProjection);
  const Vec3 least = WorldBounds().Min() / kTileSize;
  const Vec3 most = WorldBounds().Max() / kTileSize;
  std::vector<const Mesh*> seen;
  size_t key = 0;
  // Squares that the area only partly covers are taken whole. An area of 100 round the origin
  // gives -5 to 4.
  for (int x = FloorToInt(least.x); x < most.x; ++x) {
    for (int z = FloorToInt(least.z); z < most.z; ++z) {
      const Bounds bounds{Vec3(x + 0.5f, 0, z + 0.5f) * kTileSize, {kTileSize, kHeight, kTileSize}};
      // This has to come before Tile, which would otherwise build squares that nobody sees.
      if (list.View().IsDistant(bounds.center) || !frustum.Touches(bounds)) continue;
      seen.push_back(&Tile(x, z));
      MixInto(key, x, z);
    }
  }
  if (!seen.empty()) list.AddMesh(joined.Of(seen, key), *SharedMaterial(), Mat4(1), GetColor());
}

}  // namespace holdout
