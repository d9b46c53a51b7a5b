/*
 * Searches the draws in the camera's passes for the material a fighter is drawn with, and compares
 * it with a material loaded by name. Shared pointers compare by address, so the fighter must use
 * the very asset that the content loader hands out, not a copy that looks the same.
 */
#include <gtest/gtest.h>

#include "characters/arena.h"
#include "engine/content/content.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/renderer.h"
#include "match/game_manager.h"

namespace holdout {
namespace {

/// The material in which a fighter shows through walls, of the first of its draws.
std::shared_ptr<Material> SilhouetteOf(const Character& fighter) {
  for (const auto& pass : GameManager::Instance().CameraInstance().Passes()) {
    for (const CameraPass::Draw& draw : pass->draws) {
      // A draw may have no renderer, and the renderer may sit anywhere below the character.
      if (draw.renderer && draw.renderer->GetComponentInParent<Character>() == &fighter) {
        return draw.material;
      }
    }
  }
  return nullptr;
}

TEST(CharacterOutline, ThePlayerShowsThroughWallsInAFriendlyColourAndTheBotsInTheEnemies) {
  Arena arena;
  const Character& bot = arena.AddBot({2, 0, 2});
  arena.RunFrames(2);

  EXPECT_EQ(SilhouetteOf(*arena.player), Content::Load<Material>("silhouette"));
  EXPECT_EQ(SilhouetteOf(bot), Content::Load<Material>("characters/enemy_silhouette"));
}

}  // namespace
}  // namespace holdout
