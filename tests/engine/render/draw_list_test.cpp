/*
 * Fills a draw list with copies of a cube, drops the triangles that face away from a sun or an
 * eye, and checks what is left. An item's firstIndex and indexCount select its part of the shared
 * loose triangles, which the last loop walks corner by corner.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/frame/draw_list.h"
#include "support/test_app.h"

namespace holdout {
namespace {

TEST(DrawList, KeepsTheLooseTrianglesThatCullingWouldKeepEvenWhenMirrored) {
  const TestApp app;
  const Mesh& cube = *Content::Load<Mesh>("shapes/cube");
  // Both are three faces of each cube away: the top, the front and one side.
  const Vec4 towardsSun(Normalized(Vec3(-0.5f, 0.8f, -0.33f)), 0);
  // With w 1 this is a point, with w 0 a direction. At x 1.5 it is between the cubes, so it sees
  // facing sides of both.
  const Vec4 eyeBetween(1.5f, 10, -10, 1);
  for (const Vec4& towards : {towardsSun, eyeBetween}) {
    DrawList list(Viewpoint{});
    list.AddCopy(cube, *Content::Load<Material>("lit"), Mat4(1));
    list.AddCopy(cube, *Content::Load<Material>("lit"),
                 Compose({3, 0, 0}, kNoRotation, {-1, 1, 1}));
    // Seen from both sides.
    list.AddCopy(cube, *Content::Load<Material>("transparent"), Mat4(1));
    list.KeepLooseFacing(towards);

    ASSERT_EQ(list.Items().size(), 3u);
    // Three faces of two triangles each; the transparent cube keeps all six faces.
    EXPECT_EQ(list.Items()[0].indexCount, 3u * 6);
    EXPECT_EQ(list.Items()[1].indexCount, 3u * 6);
    EXPECT_EQ(list.Items()[2].indexCount, 3u * 12);
    const Geometry& loose = list.LooseTriangles();
    for (const DrawList::Item& item : list.Items().first(2)) {
      for (size_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
        const Vertex& corner = loose.vertices[loose.indices[i]];
        // For a direction w removes the position, and for a point this leads from the corner to
        // the eye.
        const Vec3 seen = Vec3(towards) - towards.w * corner.position;
        EXPECT_GT(Dot(corner.normal, seen), 0) << i;
      }
    }
  }
}

}  // namespace
}  // namespace holdout
