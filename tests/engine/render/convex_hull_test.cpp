/*
 * Builds models from JSON, wraps them in convex hulls and checks the result by volume, closed
 * edges and the side on which the input's corners lie. The first tests call ConvexHull directly on
 * a model's geometry. The later ones reach it through the "sketch": "hull" setting and look at the
 * mesh that Sketch() returns, as well as at what must stay unchanged beside it.
 */
#include "engine/render/assets/convex_hull.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_app.h"

namespace holdout {
namespace {

// Takes the whole model object rather than a list of shapes, so that a test can set "sketch" next
// to "shapes".
std::shared_ptr<Mesh> ModelOf(const std::string& file) {
  return Mesh::ReadAsset(DataNode::Parse(file));
}

// Sums the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// shape the origin's place doesn't matter. Triangles that face inwards subtract, so a correct sum
// also speaks for their direction.
float Volume(const Geometry& geometry) {
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const Vec3 a = geometry.vertices[geometry.indices[i]].position;
    const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
    const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
    volume += Dot(a, Cross(b - a, c - a)) / 6;
  }
  return volume;
}

TEST(ConvexHull, WrapsSeparateShapesInOneClosedShapeThatFacesOut) {
  const TestApp app;
  const std::string sphere = R"({"sphere": 2, "sides": 12})";
  // Two unit boxes 4 apart are wrapped by a 5 by 1 by 1 block. The cone's tip is at y 1.5, 1 above
  // the 2 by 2 top of the box, which adds a pyramid of 4 * 1 / 3. The last box lies wholly inside
  // the sphere and adds nothing.
  const std::pair<std::string, float> shapesAndVolumes[] = {
      {R"({"box": 1, "bevel": 0}, {"box": 1, "bevel": 0, "at": [4, 0, 0]})", 5},
      {R"({"box": [2, 1, 2], "bevel": 0}, {"cone": [1, 2], "sides": 4, "at": [0, 0.5, 0]})",
       4 + 4 / 3.0f},
      {sphere + R"(, {"box": 1, "at": [0.2, 0.3, 0]})",
       Volume(ModelOf(R"({"shapes": [)" + sphere + "]}")->GetGeometry())},
  };
  for (const auto& [shapes, expected] : shapesAndVolumes) {
    const Geometry input = ModelOf(R"({"shapes": [)" + shapes + "]}")->GetGeometry();
    const Geometry hull = ConvexHull(input);
    // Rules out a hull that is just the input handed back, as happens for flat shapes.
    ASSERT_LT(hull.indices.size(), input.indices.size()) << shapes;
    EXPECT_NEAR(Volume(hull), expected, expected * 0.05f) << shapes;

    // Edges are keyed by the positions of their ends, not by index, so that faces with their own
    // copies of a corner still meet.
    std::set<std::pair<Vec3, Vec3>,
             bool (*)(const std::pair<Vec3, Vec3>&, const std::pair<Vec3, Vec3>&)>
        edges([](const auto& a, const auto& b) {
          const auto key = [](const auto& e) {
            return std::tie(e.first.x, e.first.y, e.first.z, e.second.x, e.second.y, e.second.z);
          };
          return key(a) < key(b);
        });
    for (size_t i = 0; i < hull.indices.size(); i += 3) {
      for (int corner = 0; corner < 3; ++corner) {
        edges.insert({hull.vertices[hull.indices[i + corner]].position,
                      hull.vertices[hull.indices[i + (corner + 1) % 3]].position});
      }
      // Every corner of the input lies behind or on each face.
      for (const Vertex& vertex : input.vertices) {
        // Corners in the plane of the face may come out slightly in front of it through rounding,
        // hence the allowance of 0.001.
        ASSERT_FALSE(hull.Faces(i, Vec4(vertex.position, 1)) &&
                     Dot(Normalized(hull.vertices[hull.indices[i]].normal),
                         vertex.position - hull.vertices[hull.indices[i]].position) > 1e-3f)
            << shapes;
      }
    }
    // Two neighbouring triangles that face the same way walk their common edge in opposite
    // directions. A hole or a flipped triangle leaves an edge without its reverse.
    for (const auto& [from, to] : edges) EXPECT_TRUE(edges.contains({to, from})) << shapes;
  }
}

TEST(ConvexHull, LeavesAFlatShapeAsItWas) {
  const TestApp app;
  const Geometry plane = ModelOf(R"({"shapes": [{"plane": [2, 3]}]})")->GetGeometry();
  EXPECT_EQ(ConvexHull(plane).indices, plane.indices);
  EXPECT_TRUE(ConvexHull({}).indices.empty());
}

TEST(ConvexHull, SketchesAModelThatAsksForIt) {
  const TestApp app;
  const std::string shapes =
      R"("shapes": [{"box": [4, 3, 6]}, {"box": [3, 2, 3], "at": [0.2, 0.3, 0]}])";
  const auto hulled = ModelOf(R"({"sketch": "hull", )" + shapes + "}");
  const auto plain = ModelOf("{" + shapes + "}");
  // The smaller box lies within the larger, so the hull is one box of 12 triangles.
  EXPECT_EQ(hulled->Sketch().Indices().size(), 12 * 3u);
  EXPECT_GT(plain->Sketch().Indices().size(), 12 * 3u);
  EXPECT_LT(Distance(hulled->Sketch().GetBounds().Max(), plain->Sketch().GetBounds().Max()), 1e-4f);
  // Only the sketch may change: the full and coarse meshes keep their triangles.
  EXPECT_EQ(hulled->Indices().size(), plain->Indices().size());
  EXPECT_EQ(hulled->Coarse().Indices().size(), plain->Coarse().Indices().size());
  EXPECT_THROW(ModelOf(R"({"sketch": "box", )" + shapes + "}"), ContentError);
}

TEST(ConvexHull, WrapsEachNamedPartOnItsOwnAndLeavesOutWhatIsLowOrKeptOut) {
  const TestApp app;
  // Walls, a roof with eaves, a chimney, a step, a flower box and a table inside: one hull round
  // all would fill the shade under the eaves and before the walls, and the table adds nothing.
  const auto mesh = ModelOf(R"({"sketch": "hull", "shapes": [
      {"box": [4, 2, 4], "bevel": 0, "on": [0, 0, 0]},
      {"box": [5, 0.5, 5], "bevel": 0, "at": [0, 2.25, 0], "hull": "roof"},
      {"box": [0.5, 1, 0.5], "bevel": 0, "on": [1, 2.5, 1], "hull": false},
      {"box": [1, 0.1, 1], "bevel": 0, "on": [0, 0, -2.5]},
      {"box": [1, 0.3, 0.4], "bevel": 0, "at": [1, 1, -2.2]},
      {"box": [1, 1, 1], "bevel": 0, "on": [0.5, 0, 0.5]}]})");
  // The terms are the walls, roof, chimney, step and flower box. Being kept out of a hull doesn't
  // remove a shape from the sketch: the chimney and the step still count as boxes of their own.
  // Only the table, hidden within the walls, is missing.
  EXPECT_NEAR(Volume(mesh->Sketch().GetGeometry()), 32 + 12.5f + 0.25f + 0.1f + 0.12f, 0.05f);
  EXPECT_NEAR(mesh->Sketch().GetBounds().Max().y, 3.5f, 1e-4f);
  EXPECT_EQ(mesh->Sketch().Indices().size(), 5 * 12 * 3u);
  EXPECT_THROW(ModelOf(R"({"shapes": [{"box": 1, "hull": true}]})"), ContentError);
}

}  // namespace
}  // namespace holdout
