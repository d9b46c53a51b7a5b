/*
 * Looks up the picture of an emote in the form its user needs: a sprite for bubbles, a texture or
 * a ready material for graffiti. The three lookups build on one another, and the materials are
 * kept once made.
 */
#include "characters/emotes/emodji_and_graffity_settings.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void EmodjiAndGraffitySettings::Describe(Fields<EmodjiAndGraffitySettings>& fields) {
  using Self = EmodjiAndGraffitySettings;
  fields.Add("visibleTime", &Self::visibleTime);
  fields.Add("showTime", &Self::showTime);
  fields.Add("hideTime", &Self::hideTime);
  fields.Add("upY", &Self::upY);
  fields.Add("emodjiImages", &Self::emodjiImages);
  fields.Add("showCurve", &Self::showCurve);
  fields.Add("hideCurve", &Self::hideCurve);
  fields.Add("baseGraffityMaterial", &Self::baseGraffityMaterial).Required();
}

std::shared_ptr<Sprite> EmodjiAndGraffitySettings::GetSpriteByType(SpawnImageType type) const {
  // `Find` leaves the table as it is, so asking for a type without a picture adds no entry.
  const std::shared_ptr<Sprite>* sprite = emodjiImages.Find(type);
  return sprite != nullptr ? *sprite : nullptr;
}

std::shared_ptr<Texture> EmodjiAndGraffitySettings::GetTextureByType(SpawnImageType type) const {
  const std::shared_ptr<Sprite> sprite = GetSpriteByType(type);
  return sprite ? sprite->GetTexture() : nullptr;
}

std::shared_ptr<Material> EmodjiAndGraffitySettings::GetMaterialByType(SpawnImageType type) {
  // Adds an empty entry on the first request, which is why the method is not const. The reference
  // stays good while the entry is filled, as `GetTextureByType` reads only `emodjiImages`.
  std::shared_ptr<Material>& material = materialsDictionary[type];
  if (!material) {
    // Each type gets a copy, so that its picture does not end up in the base material. Everyone
    // who asks for the same type shares one material, so a change to it shows on all graffiti of
    // that type.
    material = std::make_shared<Material>(*baseGraffityMaterial);
    material->SetTexture("_ShadowTex", GetTextureByType(type));
  }
  return material;
}

}  // namespace holdout
