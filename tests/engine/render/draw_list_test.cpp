#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/draw_list.h"
#include "support/test_app.h"

namespace holdout {
namespace {

TEST(DrawList, KeepsTheLooseTrianglesThatFaceTheSunEvenWhenMirrored) {
  const TestApp app;
  const Mesh& cube = *Content::Load<Mesh>("shapes/cube");
  const Material& material = *Content::Load<Material>("lit");
  DrawList list(Viewpoint{});
  list.AddCopy(cube, material, Mat4(1));
  list.AddCopy(cube, material, Compose({3, 0, 0}, kNoRotation, {-1, 1, 1}));
  // Slanted, so that the top and two sides of each cube face it.
  const Vec3 towardsSun = Normalized(Vec3(-0.5f, 0.8f, -0.33f));
  list.KeepLooseFacing(towardsSun);

  ASSERT_EQ(list.Items().size(), 2u);
  for (const DrawList::Item& item : list.Items()) EXPECT_EQ(item.indexCount, 3u * 6);
  const Geometry& loose = list.LooseTriangles();
  ASSERT_EQ(loose.indices.size(), 3u * 12);
  for (uint32_t index : loose.indices) {
    EXPECT_GT(Dot(loose.vertices[index].normal, towardsSun), 0) << index;
  }
}

}  // namespace
}  // namespace holdout
