/*
 * Runs a preview widget in a live game: the first frame gives its image a texture of the
 * rectangle's size and puts the preview camera at the anchor child, further frames keep that
 * texture, and a resize brings one of the new size.
 */
#include "gui/widgets/gui_texture_renderer.h"

#include "engine/render/assets/texture.h"
#include "engine/render/frame/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(GUITextureRenderer, ViewsFromItsAnchorAndRemakesItsTextureOnlyForANewSize) {
  TestGame game;
  game.RunFrames();
  const auto cameraAt = [] {
    for (const Camera* camera : Scenes::FindAll<Camera>(true)) {
      if (camera->Object().Tag() == "Perspective Camera") return camera->Object().Position();
    }
    throw std::logic_error("No preview camera");
  };
  auto& preview = game.Make<GUITextureRenderer>(R"({
    "components": {
      "RectTransform": { "size": [200, 100.5] }, "RawImage": {},
      "GUITextureRenderer": { "cameraAnchor": "Eye" }
    },
    "children": { "Eye": { "position": [3, 20, -4] } }
  })");
  const RawImage& image = *Ref(preview.GetComponent<RawImage>());

  game.RunFrames();
  const std::shared_ptr<Texture> first = image.GetTexture();
  ASSERT_NE(first, nullptr);
  // The rectangle is 200 by 100.5, and the half unit must come out as a whole pixel more, not be
  // cut off: 101, not 100.
  EXPECT_EQ(first->Width(), 200);
  EXPECT_EQ(first->Height(), 101);
  EXPECT_EQ(cameraAt(), Vec3(3, 20, -4));

  game.RunFrames(2);
  // Compares identity, not size. `first` still owns the old texture, so a new one could not turn
  // up at the same address.
  EXPECT_EQ(image.GetTexture(), first);

  RectTransform::Of(preview.Object()).SetSize({300, 100});
  game.RunFrames();
  EXPECT_EQ(image.GetTexture()->Width(), 300);
}

}  // namespace
}  // namespace holdout
