/*
 * Draws small coloured flags to check atlases, batching and texture loading through the picture
 * and draw counts that result. The fixture first makes the managers, then a camera whose scale
 * turns world positions into known pixels. A flag gets its atlas texture and its batch through the
 * managers, whose pending work Flush pushes through. The loading test needs no flags and collects
 * the answers of the callbacks instead.
 */
#include <gmock/gmock.h>

#include "core/assets/path_utils.h"
#include "core/batching/tm_batch_object.h"
#include "core/batching/tm_batched_instance.h"
#include "core/batching/tm_batching_manager.h"
#include "core/textures/texture_cache.h"
#include "core/textures/texture_manager.h"
#include "core/textures/tm_texture_collection.h"
#include "core/textures/tm_texture_render.h"
#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/texture.h"
#include "engine/render/frame/graphics.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "support/test_game.h"

namespace holdout {
namespace {

constexpr PackedColor kRed{255, 0, 0, 255};
constexpr PackedColor kBlue{0, 0, 255, 255};

class Textures : public testing::Test {
 protected:
  /// One unit is 72 pixels, and the origin is in the middle of the picture.
  Textures() {
    game.Make(R"({"components": {"tmManager": {}, "tmBatchingManager": {}}})");
    game.Make(R"({"position": [0, 0, -9],
        "components": {"Camera": {"orthographic": true, "background": "black", "shadows": false}}})");
  }

  /// A square two units wide, with a mesh of its own.
  SceneObject& Flag(const std::string& texture, Vec3 position,
                    const std::string& batching = "None") {
    // The flag is made inactive so that its components first wake when the mesh and the position
    // are already in place.
    SceneObject& flag = game.Make(fmt::format(R"({{"active": false, "components": {{
        "tmTextureRender": {{"material": "unlit", "mainTexCollectionGUID": "flags", "mainTextureID": "{}"}},
        "tmBatchObject": {{"batchingType": "{}"}}}}}})",
                                              texture, batching));
    const Geometry square{
        {{{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}}},
        {0, 1, 2, 0, 2, 3}};
    flag.AddComponent<MeshRenderer>().SetMesh(std::make_shared<Mesh>(square));
    flag.SetPosition(position);
    flag.SetActive(true);
    return flag;
  }
  void Flush() {
    // The frame comes first so that components can hand in their requests. Textures are flushed
    // before batches, and the batching gets the whole vertex allowance of a frame.
    game.RunFrames();
    tmManager::Instance().Flush();
    tmBatchingManager::Instance().Flush(tmBatchingManager::VERTEX_PER_FRAME_LIMIT);
  }

  TestGame game{{.scene = "", .configure = [](ApplicationConfig& config) {
                   config.contentFolders.insert(config.contentFolders.begin(), "tests/content");
                 }}};
};

TEST_F(Textures, AnAtlasIsDrawnFromWhileItIsUsedAndReleasedAfterwards) {
  SceneObject& red = Flag("red", {-2, 0, 0});
  SceneObject& blue = Flag("blue", {2, 0, 0});
  Flush();
  const Picture picture = game.Capture();
  // Two units from the middle are 2 * 72 = 144 pixels.
  EXPECT_EQ(picture.At(640 - 144, 360), kRed);
  EXPECT_EQ(picture.At(640 + 144, 360), kBlue);

  // A weak pointer watches the atlas without keeping it alive.
  const std::weak_ptr<Texture> atlas =
      red.GetComponent<tmTextureRender>()->MainTexCollection()->Atlas();
  red.SetActive(false);
  // The last user goes off and on again within one frame, and this must not cost the atlas. It is
  // released only after both flags stay off.
  blue.SetActive(false);
  blue.SetActive(true);
  game.RunFrames(3);
  EXPECT_FALSE(atlas.expired());
  blue.SetActive(false);
  game.RunFrames(3);
  EXPECT_TRUE(atlas.expired());
}

TEST_F(Textures, BatchingSavesDrawsAndLeavesThePictureAsItWas) {
  std::vector<SceneObject*> flags;
  // The flags stand at x = -6, -3, 0, 3 and 6. Being two units wide, they leave gaps of one unit.
  for (int i = 0; i < 5; ++i) flags.push_back(&Flag(i % 2 ? "red" : "blue", {3 * i - 6, 0, 0}));
  Flush();
  const std::string before = game.Capture().EncodePng();
  const int draws = Graphics::Stats().draws;

  for (SceneObject* flag : flags)
    flag->GetComponent<tmBatchObject>()->SetBatchingType(tmBatchingType::Dynamic);
  Flush();
  // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of a failure message.
  EXPECT_TRUE(game.Capture().EncodePng() == before);
  // Five draws become one, although the flags have two colours.
  EXPECT_EQ(Graphics::Stats().draws, draws - 4);

  DestroyNow(flags[2]);
  Flush();
  // Four flags with four vertices each are left after one is destroyed.
  EXPECT_EQ(game.Find<tmBatchedInstance>().GetMesh().Vertices().size(), 16u);
  DestroyNow(game.Find<tmBatchedInstance>().Object());
  // Batched flags are drawn by the batch, so when it is destroyed their own renderers must be
  // switched on again.
  EXPECT_TRUE(flags[0]->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(Textures, OneBatchIsRebuiltAFrameAndASkinnedOneFollowsItsParts) {
  Flag("red", {-4, 0, 0}, "Dynamic");
  SceneObject& mover = Flag("blue", kZero, "Skinning");
  Flush();
  // One batch is built per flush, and the skinned one has to wait for the second.
  EXPECT_FALSE(mover.GetComponent<tmBatchObject>()->Batched());
  Flush();
  EXPECT_TRUE(mover.GetComponent<tmBatchObject>()->Batched());

  mover.SetPosition({4, 0, 0});
  Flush();
  // The batched flag has moved with its object: 4 * 72 = 288 pixels to the right.
  EXPECT_EQ(game.Capture().At(640 + 288, 360), kBlue);
}

TEST_F(Textures, EveryoneWhoWaitsIsAnsweredEvenWhenTheImageIsMissingOrDamaged) {
  game.ExpectError("Can't download texture by url");
  game.ExpectError("load error");
  std::vector<int> widths;
  const auto load = [&](const std::string& path, TextureDataSource source) {
    // A load that fails still calls back, with a null texture that is noted here as width 0.
    TextureCache::LoadTextureAsync(
        path, source, TextureFormat::RGBA32, false,
        [&](const auto& texture) { widths.push_back(texture ? texture->Width() : 0); });
  };
  load("gallery/atlas", TextureDataSource::Resources);
  // The same path is asked for again while the first load is pending, and both callers must get an
  // answer.
  load("gallery/atlas", TextureDataSource::Resources);
  load("gallery/none", TextureDataSource::Resources);
  // This file exists but holds JSON, so it can be read but not decoded as an image.
  load("file://" + Content::DiskPath("collections/gallery.json"), TextureDataSource::WWW);
  const auto late = TextureManager::LoadTextureAsync(
      PathUtils::GetStreamingAssetsFile("tmAtlases/flags.svg"), false, 2, 2);
  // No frame has run since the requests, so they are still pending.
  EXPECT_TRUE(TextureCache::HasIncompleteDownloads());
  game.RunFrames(3);
  EXPECT_THAT(widths, testing::ElementsAre(256, 256, 0, 0));
  EXPECT_FALSE(TextureCache::HasIncompleteDownloads());
  // The texture was returned at once and is filled in later, so its width is read only after the
  // frames.
  EXPECT_EQ(late->Width(), 8);
}

}  // namespace
}  // namespace holdout
