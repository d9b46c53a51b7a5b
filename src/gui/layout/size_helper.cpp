/*
 * Converts the device screen to layout pixels and rescales content made for a base size.
 * `ScreenDimensions` yields the layout size, and its ratio to the base size yields the factors.
 * The helpers for objects read a current value, multiply it by the chosen factor, let a `Fit`
 * replace sides where they take one, round, and write it back. As they start from the current
 * value, a second call on the same object scales it again.
 */
#include "gui/layout/size_helper.h"

#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "gui/sprites/glyx_sprite.h"
#include "gui/sprites/glyx_text_mesh.h"

namespace holdout {
namespace {

constexpr float kTallRatio = 1.9f;
constexpr float kTallMultiplier = 1.1f;
constexpr int kMaxDecimals = 4;

float LongSide() { return std::max(Screen::Size().x, Screen::Size().y); }

// Truncates, then goes up to an even number, so that half a length is still whole: 641.5 becomes
// 641 and then 642. Screens that are not retina get half the density.
int LayoutPixels(float pixels) {
  const float density = GlyxSystem::IsRetina() ? 1 : 0.5f;
  const int length =
      static_cast<int>(density * pixels * ScreenDimensions::AndroidScreenMultiplier());
  return length + length % 2;
}

// Worked out when the object is made, from the screen and base size of that moment: a layout of
// 2048 x 1536 over a base of 1024 x 768 gives (2, 2).
struct CachedFactors {
  Vec2 value =
      Vec2(ScreenDimensions::Width(), ScreenDimensions::Height()) /
      Vec2(SizeHelperSettings::Instance().baseWidth, SizeHelperSettings::Instance().baseHeight);
};

}  // namespace

int ScreenDimensions::Width() { return LayoutPixels(Screen::Size().x); }

int ScreenDimensions::Height() { return LayoutPixels(Screen::Size().y); }

// Brings the long side to the reference length whichever way the device is held, and a tall screen
// to a little more. Both sides use the same multiplier, so the proportions hold up to rounding.
float ScreenDimensions::AndroidScreenMultiplier() {
  return ANDROID_REFERENCE_SCREEN.x / LongSide() * (IsAndroidDeviceTall() ? kTallMultiplier : 1);
}

bool ScreenDimensions::IsAndroidDeviceTall() {
  // 1080 x 2160 has a ratio of 2 and is tall; 1080 x 1920, at about 1.78, is not.
  return LongSide() >= kTallRatio * std::min(Screen::Size().x, Screen::Size().y);
}

void SizeHelperSettings::Describe(Fields<SizeHelperSettings>& fields) {
  fields.Add("baseHeight", &SizeHelperSettings::baseHeight);
  fields.Add("baseWidth", &SizeHelperSettings::baseWidth);
}

Vec2 SizeHelper::Factors() { return AppState<CachedFactors>().value; }

float SizeHelper::RoundFloat(float value, int decimals) {
  // A count outside 0 to 4 switches rounding off, so -1 returns the value as it is; 2 turns 1.236
  // into 1.24.
  if (decimals < 0 || decimals > kMaxDecimals) return value;
  const float power = std::pow(10.0f, static_cast<float>(decimals));
  return std::round(value * power) / power;
}

Vec3 SizeHelper::RoundVector3(Vec3 value, int decimals) {
  return {RoundFloat(value.x, decimals), RoundFloat(value.y, decimals),
          RoundFloat(value.z, decimals)};
}

Vec3 SizeHelper::RecalculateByFactor(Vec3 value, SizeFactor factor) {
  // A single factor fills both axes here. The factors that treat the axes apart give 1, and the
  // lines below replace what they need. With width 2 and height 1.5, (10, 10, 5) becomes (20, 15,
  // 5) for `TwoFactor`, (15, 20, 5) for `MirrorTwoFactor` and (20, 10, 5) for `OnlyWidhtFactor`.
  Vec2 by(RecalculateValue(1, factor));
  if (factor == SizeFactor::TwoFactor) by = Factors();
  if (factor == SizeFactor::MirrorTwoFactor) by = {HeightFactor(), WidthFactor()};
  if (factor == SizeFactor::OnlyWidhtFactor) by.x = WidthFactor();
  if (factor == SizeFactor::OnlyHeightFactor) by.y = HeightFactor();
  return value * Vec3(by, 1);
}

// A fitted side takes the screen's length and drops the value that came in, so this has to follow
// the factor, not precede it. A side that is not fitted passes through.
Vec3 SizeHelper::RecalculateByFit(Vec3 value, Fit fit, bool half) {
  const Vec2 screen =
      Vec2(ScreenDimensions::Width(), ScreenDimensions::Height()) * (half ? 0.5f : 1);
  if (fit == Fit::Width || fit == Fit::Full) value.x = screen.x;
  if (fit == Fit::Height || fit == Fit::Full) value.y = screen.y;
  return value;
}

// A factor that differs by axis has no single number, so the value comes back unchanged.
float SizeHelper::RecalculateValue(float value, SizeFactor factor) {
  if (factor == SizeFactor::MaxFactor) return value * MaxFactor();
  if (factor == SizeFactor::MinFactor) return value * MinFactor();
  if (factor == SizeFactor::HeightFactor) return value * HeightFactor();
  return factor == SizeFactor::WidthFactor ? value * WidthFactor() : value;
}

Vec3 SizeHelper::RecalculatePosition(Vec3 position, SizeFactor factor, int decimals) {
  return RoundVector3(RecalculateByFactor(position, factor), decimals);
}

Vec2 SizeHelper::RecalculateGrid(Vec2 size, SizeFactor factor, int decimals) {
  return RecalculatePosition({size, 0}, factor, decimals);
}

void SizeHelper::RecalculatePosition(SceneObject& object, SizeFactor factor, int decimals) {
  object.SetLocalPosition(RecalculatePosition(object.LocalPosition(), factor, decimals));
}

// Shares the position arithmetic: z is not multiplied, but it is rounded.
void SizeHelper::RecalculateScale(SceneObject& object, SizeFactor factor, int decimals) {
  object.SetLocalScale(RecalculatePosition(object.LocalScale(), factor, decimals));
}

void SizeHelper::RecalculateCollider(BoxCollider& collider, SizeFactor factor, Fit fit,
                                     int decimals) {
  // The fit applies to the size alone; the centre follows the factor even when the size is set by
  // the screen.
  const Vec3 size = RecalculateByFit(RecalculateByFactor(collider.Size(), factor), fit, false);
  collider.SetSize(RoundVector3(size, decimals));
  collider.SetCenter(RecalculatePosition(collider.Center(), factor, decimals));
}

void SizeHelper::RecalculateSizeSprite(GlyxBaseSprite& sprite, SizeFactor factor, Fit fit,
                                       int decimals) {
  const Vec3 scale = RecalculateByFit(RecalculateByFactor(sprite.Scale(), factor), fit, true);
  sprite.SetScale(RoundVector3(scale, decimals));
}

void SizeHelper::RecalculateSizeSpriteFromTexture(GlyxBaseSprite& sprite, SizeFactor factor,
                                                  Fit fit, int decimals) {
  // Built first, so that the scale read next is that of the built sprite.
  sprite.ForceBuild();
  RecalculateSizeSprite(sprite, factor, fit, decimals);
}

void SizeHelper::RecalculateSizeSlicedSprite(GlyxDimensionedSprite& sprite, SizeFactor factor,
                                             int decimals) {
  sprite.SetDimensions(RecalculateGrid(sprite.Dimensions(), factor, decimals));
}

void SizeHelper::RecalculateSizeQuad(BaseQuad& quad, SizeFactor factor, int decimals) {
  quad.SetSize(RecalculateGrid(quad.Size(), factor, decimals));
}

void SizeHelper::RecalculateSizeText(GlyxTextMesh& text, SizeFactor factor, int decimals) {
  text.Edit().scale = RecalculatePosition(text.Data().scale, factor, decimals);
}

void SizeHelper::RecalculateMask(GlyxUIMask& mask, SizeFactor factor, int decimals) {
  // Set before `Build`, so that the mask is built with the new size.
  mask.size = RecalculateGrid(mask.size, factor, decimals);
  mask.Build();
}

// Only the single factors change the angle; with `TwoFactor` and its like it is just rounded.
void SizeHelper::RecalculateFOV(Camera& camera, SizeFactor factor, int decimals) {
  camera.SetFieldOfView(RoundFloat(RecalculateValue(camera.FieldOfView(), factor), decimals));
}

void SizeHelper::RecalculateSizeParticleSystem(ParticleSystem& particles, SizeFactor factor,
                                               int decimals) {
  RecalculateScale(particles.Object(), factor, decimals);
  // The start size is one number, so a factor by axis alters the object's scale above but leaves
  // this at its rounded value.
  particles.SetStartSize(RoundFloat(RecalculateValue(particles.StartSize(), factor), decimals));
}

}  // namespace holdout
