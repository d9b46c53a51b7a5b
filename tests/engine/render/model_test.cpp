/*
 * Reads models from short JSON shapes and checks the meshes made from them. Bounds and volumes are
 * compared with numbers that follow from the shapes' sizes. One description gives several meshes,
 * the full one and those from Coarse(), Distant() and Sketch(), and the tests place shapes so that
 * the bounds tell which of them went where. Bad descriptions must fail with the number of the
 * shape at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/assets/mesh.h"
#include "support/test_app.h"

namespace holdout {
namespace {

// Takes the inside of the list, so several shapes can be passed with commas between them.
std::shared_ptr<Mesh> ModelOf(const std::string& shapes) {
  return Mesh::ReadAsset(DataNode::Parse(R"({"shapes": [)" + shapes + "]}"));
}

TEST(Model, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  const TestApp app;
  // Tapering one side of the 2-wide box to nothing halves its 8. The mirrored sphere counts twice,
  // 2 * 4.19. The cone is pi * 3 / 3, the lathe pi * 2, and the L-shaped outline has an area of 3
  // over a depth of 2.
  const std::pair<std::string, float> shapesAndVolumes[] = {
      {R"({"box": [1, 2, 3], "bevel": 0})", 6},
      {R"({"box": [1, 2, 3], "scale": [-1, 1, 1]})", 6},
      {R"({"box": 2, "bevel": 0, "taper": [1, 0]})", 4},
      {R"({"sphere": 1, "sides": 40, "at": [3, 0, 0], "mirror": "x"})", 8.38f},
      {R"({"cone": [1, 3], "sides": 40, "axis": "z"})", 3.14f},
      {R"({"lathe": [[1, 2], [1, 0]], "sides": 40})", 6.28f},
      {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
  };
  for (const auto& [shape, expected] : shapesAndVolumes) {
    const Geometry geometry = ModelOf(shape)->GetGeometry();
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
      const auto corner = [&](int n) { return geometry.vertices[geometry.indices[i + n]]; };
      const Vec3 a = corner(0).position;
      const Vec3 front = Cross(corner(1).position - a, corner(2).position - a);
      // The winding and the stored normal must agree; zero is let through for triangles without an
      // area.
      EXPECT_GE(Dot(front, corner(0).normal), 0) << shape;
      // A signed sixth of the box product: triangles facing inwards lower the sum, so a shape
      // turned inside out can't reach its volume.
      volume += Dot(a, front) / 6;
    }
    EXPECT_NEAR(volume, expected, expected * 0.02f) << shape;
  }
}

TEST(Model, StandsRepeatsAndMirrorsWithItsBones) {
  const TestApp app;
  const auto mesh = ModelOf(R"({"box": [1, 4, 1], "on": [2, 1, 0], "bone": "HandR", "mirror": "x",
                                "repeat": {"count": 3, "step": [0, 0, 5]}})");
  // The box spans x 1.5 to 2.5 and y 1 to 5. Its mirror image reaches x -2.5, and the third copy,
  // at z 10, ends at 10.5.
  EXPECT_LT(Distance(mesh->GetBounds().Min(), {-2.5f, 1, -0.5f}), 1e-4f);
  EXPECT_LT(Distance(mesh->GetBounds().Max(), {2.5f, 5, 10.5f}), 1e-4f);
  for (const Vertex& vertex : mesh->Vertices()) {
    // Bone numbers in vertices start at 1, so a vertex with 0, tied to no bone, would make at()
    // throw.
    ASSERT_EQ(mesh->BoneNames().at(vertex.bone - 1), vertex.position.x > 0 ? "HandR" : "HandL");
  }
}

TEST(Model, KeepsNearAndFarShapesToTheirOwnMesh) {
  const TestApp app;
  const auto mesh =
      ModelOf(R"({"box": 1, "at": [0, 0, 0]}, {"box": 1, "at": [4, 0, 0], "detail": "near"},
                               {"group": [{"box": 1, "at": [-4, 0, 0]}], "detail": "far"})");
  // The unmarked box is in every mesh. The near one stretches only the full mesh, to 4.5, and the
  // far one only the others, to -4.5.
  EXPECT_NEAR(mesh->GetBounds().Min().x, -0.5f, 1e-4f);
  EXPECT_NEAR(mesh->GetBounds().Max().x, 4.5f, 1e-4f);
  EXPECT_NEAR(mesh->Coarse().GetBounds().Min().x, -4.5f, 1e-4f);
  EXPECT_NEAR(mesh->Coarse().GetBounds().Max().x, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh->Sketch().GetBounds().Min().x, -4.5f, 1e-4f);
  EXPECT_NEAR(mesh->Sketch().GetBounds().Max().x, 0.5f, 1e-4f);
  EXPECT_THAT([] { ModelOf(R"({"box": 1, "detail": "middle"})"); },
              testing::ThrowsMessage<ContentError>(
                  R"(shape 1: detail "middle" is neither "near" nor "far")"));
}

TEST(Model, LeavesWhatIsInsideOutOfTheMeshSeenFromAfarButNotOutOfItsShadow) {
  const TestApp app;
  // The "inside" box sticks out on purpose, to x 3.5 against the walls' 2, so that the bounds show
  // whether it is there.
  const auto mesh = ModelOf(R"({"box": [4, 3, 4]}, {"box": 1, "at": [3, 0, 0], "inside": true})");
  EXPECT_NEAR(mesh->Distant().GetBounds().Max().x, 2, 1e-4f);
  EXPECT_NEAR(mesh->Coarse().GetBounds().Max().x, 3.5f, 1e-4f);
  EXPECT_NEAR(mesh->GetBounds().Max().x, 3.5f, 1e-4f);
  const auto plain = ModelOf(R"({"box": [4, 3, 4]})");
  // Compares addresses: with nothing inside, the same mesh serves both uses.
  EXPECT_EQ(&plain->Distant(), &plain->Coarse());
}

TEST(Model, SketchesAShadowWithFewerSidesAndWithoutItsPoints) {
  const TestApp app;
  const auto mesh =
      ModelOf(R"({"sphere": 1, "sides": 12}, {"cone": [0.2, 0.6], "at": [0, 1.2, 0]})");
  const Mesh& sketch = mesh->Sketch();
  EXPECT_LT(sketch.Indices().size(), mesh->Coarse().Indices().size() / 2);
  // The cone's tip at 1.2 + 0.3 = 1.5 is gone from the sketch, while the sphere keeps its full
  // height despite having fewer sides.
  EXPECT_NEAR(sketch.GetBounds().Max().y, 1, 1e-4f);
  EXPECT_NEAR(sketch.GetBounds().Min().y, -1, 1e-4f);
  EXPECT_NEAR(mesh->Coarse().GetBounds().Max().y, 1.5f, 1e-4f);
}

TEST(Model, NamesTheShapeThatIsWrong) {
  const TestApp app;
  EXPECT_THAT([] { ModelOf(R"({"box": 1}, {"box": 1, "colour": "wood"})"); },
              testing::ThrowsMessage<ContentError>(R"(shape 2: no field "colour")"));
}

}  // namespace
}  // namespace holdout
