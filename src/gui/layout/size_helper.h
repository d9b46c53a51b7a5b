/*
 * Declares how sizes made for a base resolution become sizes for the current screen. One pair of
 * factors, width in x and height in y, feeds the small inline functions, which derive a ratio, a
 * maximum and a minimum from it. Callers pass a SizeFactor to pick the scaling and a number of
 * decimals for rounding. Some functions return a converted value, while those that take a
 * component or scene object leave their result in it.
 */
#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/scene/component.h"

namespace holdout {

// These types appear below only as reference parameters, so a declaration is enough here.
class BaseQuad;
class BoxCollider;
class Camera;
class GlyxBaseSprite;
class GlyxDimensionedSprite;
class GlyxTextMesh;
class GlyxUIMask;
class ParticleSystem;

/// The screen in layout pixels: about as many on every device, and always an even number.
class ScreenDimensions {
 public:
  // Width comes first and is the longer side: 2208 to 1242 is exactly 16 to 9.
  static constexpr Vec2 ANDROID_REFERENCE_SCREEN{2208, 1242};

  static int Width();
  static int Height();
  static float AndroidScreenMultiplier();
  static bool IsAndroidDeviceTall();
};

enum class SizeFactor {
  One = 0,
  MaxFactor = 1,
  MinFactor = 2,
  TwoFactor = 3,
  HeightFactor = 4,
  WidthFactor = 5,
  MirrorTwoFactor = 6,
  OnlyWidhtFactor = 7,
  OnlyHeightFactor = 8,
};

struct SizeHelperSettings final : ScriptableSingleton<SizeHelperSettings> {
  static void Describe(Fields<SizeHelperSettings>& fields);

  // The default base is upright, 640 wide and 1136 high.
  int baseHeight = 1136;
  int baseWidth = 640;
};

/// Adapts sizes made for the base resolution to the screen as it was when first asked.
class SizeHelper {
 public:
  // Full equals Height and Width combined, 1 | 2 = 3, so a bit test for either one also holds for
  // Full.
  enum class Fit { DontFit = 0, Height = 1, Width = 2, Full = 3 };

  /// As a number of decimals, anything outside 0 to 4 means no rounding.
  static constexpr int DontRoundFloat = -1;

  // With factors of (1.6, 2), Factor gives 2 / 1.6 = 1.25, MaxFactor gives 2 and MinFactor gives
  // 1.6.
  static Vec2 Factors();
  static float WidthFactor() { return Factors().x; }
  static float HeightFactor() { return Factors().y; }
  static float Factor() { return HeightFactor() / WidthFactor(); }
  static float MaxFactor() { return std::max(WidthFactor(), HeightFactor()); }
  static float MinFactor() { return std::min(WidthFactor(), HeightFactor()); }

  /// Halves go away from zero.
  static float RoundFloat(float value, int decimals);
  // Goes through the three-dimensional version with z at 0, so both round x and y alike.
  static Vec2 RoundVector2(Vec2 value, int decimals) { return RoundVector3({value, 0}, decimals); }
  static Vec3 RoundVector3(Vec3 value, int decimals);

  static Vec3 RecalculateByFactor(Vec3 value, SizeFactor factor);
  static Vec3 RecalculateByFit(Vec3 value, Fit fit, bool half);
  static float RecalculateValue(float value, SizeFactor factor);

  static Vec3 RecalculatePosition(Vec3 position, SizeFactor factor, int decimals);
  static Vec2 RecalculateGrid(Vec2 size, SizeFactor factor, int decimals);
  // This overload returns nothing and changes the object itself; a caller that needs the earlier
  // position must keep it.
  static void RecalculatePosition(SceneObject& object, SizeFactor factor, int decimals);
  static void RecalculateScale(SceneObject& object, SizeFactor factor, int decimals);
  static void RecalculateCollider(BoxCollider& collider, SizeFactor factor, Fit fit, int decimals);
  static void RecalculateSizeSprite(GlyxBaseSprite& sprite, SizeFactor factor, Fit fit,
                                    int decimals);
  static void RecalculateSizeSpriteFromTexture(GlyxBaseSprite& sprite, SizeFactor factor, Fit fit,
                                               int decimals);
  static void RecalculateSizeSlicedSprite(GlyxDimensionedSprite& sprite, SizeFactor factor,
                                          int decimals);
  /// For a colour quad or a gradient quad.
  static void RecalculateSizeQuad(BaseQuad& quad, SizeFactor factor, int decimals);
  static void RecalculateSizeText(GlyxTextMesh& text, SizeFactor factor, int decimals);
  static void RecalculateMask(GlyxUIMask& mask, SizeFactor factor, int decimals);
  static void RecalculateFOV(Camera& camera, SizeFactor factor, int decimals);
  static void RecalculateSizeParticleSystem(ParticleSystem& particles, SizeFactor factor,
                                            int decimals);
};

}  // namespace holdout
