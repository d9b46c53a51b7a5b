/*
 * Reads an atlas with its named sprites; OnLoaded then turns the regions from texels into texture
 * coordinates and gives the sprites of a collection one common material.
 */
#include "gui/sprites/glyx_sprite_collection_data.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"

namespace holdout {

void GlyxSpriteDefinition::Describe(Fields<GlyxSpriteDefinition>& fields) {
  fields.Add("name", &GlyxSpriteDefinition::name).Required();
  fields.Add("region", &GlyxSpriteDefinition::region).Required();
  fields.Add("flipped", &GlyxSpriteDefinition::flipped);
}

Vec2 GlyxSpriteDefinition::UvAt(Vec2 share, Flip flip) const {
  // A turned picture lies turned in the atlas, so the point is turned the same way first: with
  // Clockwise, the picture's bottom left (0, 0) becomes (1, 0), the region's bottom right.
  if (flip == Flip::Transposed) share = {share.y, share.x};
  if (flip == Flip::Clockwise) share = {1 - share.y, share.x};
  return uv.Min() + share * uv.Size();
}

Vec2 GlyxSpriteDefinition::Size() const {
  return flipped == Flip::None ? region.Size() : Vec2(region.height, region.width);
}

void GlyxSpriteCollectionData::Describe(Fields<GlyxSpriteCollectionData>& fields) {
  fields.Add("texture", &GlyxSpriteCollectionData::texture).Required();
  fields.Add("spriteDefinitions", &GlyxSpriteCollectionData::spriteDefinitions).Required();
}

void GlyxSpriteCollectionData::OnLoaded() {
  if (spriteDefinitions.empty()) throw ContentError("it has no sprites");
  // A copy, so that setting the texture leaves the loaded material as it was.
  const auto material = std::make_shared<Material>(*Content::Load<Material>("transparent"));
  material->SetTexture("_MainTex", texture);
  for (GlyxSpriteDefinition& sprite : spriteDefinitions) {
    if (sprite.region.width <= 0 || sprite.region.height <= 0) {
      throw ContentError("the region of \"" + sprite.name + "\" is empty");
    }
    const Vec2 low = sprite.region.Min() / texture->Size();
    const Vec2 high = sprite.region.Max() / texture->Size();
    // Regions count down from the top, texture coordinates up from the bottom: in an atlas 100
    // high, rows 10 to 30 become 0.7 to 0.9.
    sprite.uv = Rect::FromCorners({low.x, 1 - high.y}, {high.x, 1 - low.y});
    sprite.materialInst = material;
  }
}

int GlyxSpriteCollectionData::GetSpriteIdByName(std::string_view name) const {
  const auto found = std::ranges::find(spriteDefinitions, name, &GlyxSpriteDefinition::name);
  return found != spriteDefinitions.end() ? static_cast<int>(found - spriteDefinitions.begin())
                                          : -1;
}

}  // namespace holdout
