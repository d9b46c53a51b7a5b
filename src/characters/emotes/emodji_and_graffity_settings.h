#pragma once

#include <memory>

#include "characters/emotes/emote_types.h"
#include "engine/content/table.h"
#include "engine/math/curve.h"

namespace holdout {

class Material;
class Sprite;
class Texture;
template <class T>
class Fields;

/// The pictures that a player can show or spray, and how a bubble comes and goes.
class EmodjiAndGraffitySettings {
 public:
  using SpawnImageType = holdout::SpawnImageType;

  static void Describe(Fields<EmodjiAndGraffitySettings>& fields);

  /// Seconds for which the bubble grows.
  float VisibleTime() const { return visibleTime; }
  /// Seconds for which it then holds, and the span of `ShowCurve`. At 0 it never goes away.
  float ShowTime() const { return showTime; }
  /// Seconds for which it rises by `UpY` and fades.
  float HideTime() const { return hideTime; }
  float UpY() const { return upY; }
  const Curve& ShowCurve() const { return showCurve; }
  const Curve& HideCurve() const { return hideCurve; }

  /// Null for a type without a picture.
  std::shared_ptr<Sprite> GetSpriteByType(SpawnImageType type) const;
  std::shared_ptr<Texture> GetTextureByType(SpawnImageType type) const;
  /// The graffiti's material, made on first request.
  std::shared_ptr<Material> GetMaterialByType(SpawnImageType type);

 private:
  float visibleTime = 3;
  float showTime = 3;
  float hideTime = 3;
  float upY = 200;
  Table<SpawnImageType, std::shared_ptr<Sprite>> emodjiImages;
  Curve showCurve;
  Curve hideCurve;
  std::shared_ptr<Material> baseGraffityMaterial;

  Table<SpawnImageType, std::shared_ptr<Material>> materialsDictionary;
};

}  // namespace holdout
