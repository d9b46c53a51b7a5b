/*
 * Shows an emote picture either as a UI bubble or as a projection on the ground. `ImageSpawner`
 * runs on the time since its activation: `OnEnable` rewinds it, `OnUpdate` derives scale, alpha
 * and height from it and finally deactivates the object. `Spawn` only swaps the picture and leaves
 * that clock alone. `SpriteRendererSpawner` has no clock, and its picture stays until something
 * else removes it.
 */
#include "characters/emotes/image_spawners.h"

#include "characters/emotes/emodji_and_graffity_settings.h"
#include "engine/content/fields.h"
#include "engine/effects/projector.h"
#include "engine/ui/image.h"

namespace holdout {

void BaseImageSpawner::Describe(Fields<BaseImageSpawner>& fields) {
  fields.Add("settings", &BaseImageSpawner::settings).Required();
}

void ImageSpawner::Describe(Fields<ImageSpawner>& fields) {
  // Static methods do not chain by themselves; without this call `settings` would not be described
  // for this type.
  BaseImageSpawner::Describe(fields);
  fields.Add("image", &ImageSpawner::image).Required();
}

void ImageSpawner::OnCreate() {
  BaseImageSpawner::OnCreate();
  // The look to which `OnEnable` rewinds. It has to be read before the first fade changes the
  // image's alpha and the object's position.
  initialColor = image->GetColor();
  initialPosition = Object().LocalPosition();
}

void ImageSpawner::OnEnable() {
  lifeTime = 0;
  image->SetColor(initialColor);
  Object().SetLocalPosition(initialPosition);
  SetGrowth(0);
}

void ImageSpawner::Spawn(SpawnImageType type) { image->SetSprite(settings->GetSpriteByType(type)); }

void ImageSpawner::SetGrowth(float progress) {
  Object().SetLocalScale(Vec3(settings->ShowCurve().Evaluate(progress)));
}

void ImageSpawner::OnUpdate() {
  lifeTime += CustomDeltaTime();
  // Leaves before the division by `ShowTime` and before the fade, so the bubble stays, at the
  // scale that the curve gives for 0.
  if (settings->ShowTime() <= 0) return;
  if (lifeTime <= settings->VisibleTime()) SetGrowth(lifeTime / settings->ShowTime());

  // Negative while the bubble grows or holds. With the default 3 seconds for each phase, a
  // `lifeTime` of 7.5 gives 1.5, so the hide curve is read at 0.5.
  const float fadingFor = lifeTime - settings->VisibleTime() - settings->ShowTime();
  if (fadingFor < 0) return;
  const float fade = settings->HideCurve().Evaluate(fadingFor / settings->HideTime());
  image->SetAlpha(1 - fade);
  Object().SetLocalPosition(initialPosition + kUp * fade * settings->UpY());
  // The last step may read the curve slightly beyond 1. The faded look is left as it is, since the
  // next activation resets it.
  if (fadingFor > settings->HideTime()) Object().SetActive(false);
}

void SpriteRendererSpawner::Describe(Fields<SpriteRendererSpawner>& fields) {
  BaseImageSpawner::Describe(fields);
  fields.Add("projector", &SpriteRendererSpawner::projector).Required();
}

void SpriteRendererSpawner::Spawn(SpawnImageType type) {
  projector->SetMaterial(settings->GetMaterialByType(type));
}

}  // namespace holdout
