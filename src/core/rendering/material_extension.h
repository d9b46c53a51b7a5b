#pragma once

#include "engine/render/assets/material.h"

namespace holdout {

/// A material's light map, under whichever of its two names the material has.
class MaterialExtension {
 public:
  static constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
  static constexpr std::string_view AO_KEY = "_AO";

  static bool IsAOMaterial(const Material& material) { return material.HasProperty(AO_KEY); }

  static std::shared_ptr<Texture> GetLightmapTexture(const Material& material) {
    return material.GetTexture(KeyOf(material));
  }
  /// Does nothing to a material that has neither name.
  static void SetLightmapTexture(Material& material, std::shared_ptr<Texture> texture) {
    const std::string_view key = KeyOf(material);
    if (material.HasProperty(key)) material.SetTexture(key, std::move(texture));
  }

 private:
  static std::string_view KeyOf(const Material& material) {
    return material.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
  }
};

}  // namespace holdout
