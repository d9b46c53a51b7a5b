#include "engine/render/register_types.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/ground_cover.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace holdout {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, GroundCover, MeshRenderer, SkinnedRenderer, SpriteRenderer>();
  types.AddAsset<Mesh>();
  types.AddAsset<Material>();
  types.AddAsset<Sprite>();
}

}  // namespace holdout
