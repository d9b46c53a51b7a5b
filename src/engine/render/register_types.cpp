/*
 * Enters the camera and the renderers in a type registry through Add, and meshes, materials and
 * sprites through AddAsset, so that callers need none of their headers.
 */
#include "engine/render/register_types.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/camera.h"
#include "engine/render/renderers/ground_cover.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace holdout {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, GroundCover, MeshRenderer, SkinnedRenderer, SpriteRenderer>();
  types.AddAsset<Mesh>();
  types.AddAsset<Material>();
  types.AddAsset<Sprite>();
}

}  // namespace holdout
