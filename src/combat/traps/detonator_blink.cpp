/*
 * Shows the state of a mine through a ring, a sprite, a material and a pooled light effect. Two
 * sequences, one after placing and one after activation, each switch on the lighting and the ring
 * once, using times that are set from outside. Once the activation sequence has shown the ring,
 * blinking takes over. Initialize puts everything back to dark and returns the countdown length,
 * so it has to run on each reuse.
 */
#include "combat/traps/detonator_blink.h"

#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace holdout {

void DetonatorBlink::Describe(Fields<DetonatorBlink>& fields) {
  fields.Add("placedLightingDelay", &DetonatorBlink::placedLightingDelay);
  fields.Add("placedRadiusDelay", &DetonatorBlink::placedRadiusDelay);
  fields.Add("activatedLightingDelay", &DetonatorBlink::activatedLightingDelay);
  fields.Add("activatedRadiusDelay", &DetonatorBlink::activatedRadiusDelay);
  fields.Add("activatedExplosionDelay", &DetonatorBlink::activatedExplosionDelay);
  fields.Add("triggerBlinkTime", &DetonatorBlink::triggerBlinkTime);
  fields.Add("activationRadiusRoot", &DetonatorBlink::activationRadiusRoot).Required();
  fields.Add("activationImage", &DetonatorBlink::activationImage).Required();
  fields.Add("allyActivationSprite", &DetonatorBlink::allyActivationSprite);
  fields.Add("notAllyActivationSprite", &DetonatorBlink::notAllyActivationSprite);
  fields.Add("meshRenderer", &DetonatorBlink::meshRenderer);
  fields.Add("allyMaterial", &DetonatorBlink::allyMaterial);
  fields.Add("notAllyMaterial", &DetonatorBlink::notAllyMaterial);
  fields.Add("fxRoot", &DetonatorBlink::fxRoot);
  fields.Add("allyFX", &DetonatorBlink::allyFX);
  fields.Add("notAllyFX", &DetonatorBlink::notAllyFX);
}

void DetonatorBlink::OnCreate() {
  // Taken once, before SetGraphics can change the renderer's material. Read on a later enable, it
  // could pick up a lit material left from the previous use.
  if (meshRenderer) darkMaterial = meshRenderer->SharedMaterial();
}

void DetonatorBlink::OnEnable() {
  placed = {};
  activated = {};
  afterPlacedTime = 0;
  afterActivationTime = 0;
  currentTriggerBlinkTime = 0;
  isExplosionActivated = false;
}

float DetonatorBlink::Initialize(bool placedByAlly, float radius) {
  isPlacedByAlly = placedByAlly;
  triggerRadius = radius;
  // It went back to its pool with every light on.
  ShowRing(false);
  SetGraphics(nullptr, nullptr, darkMaterial);
  // Delays of 0.2, 0.3 and 0.5 give a countdown of 1 second: lighting after 0.2, the ring at about
  // 0.5, and the end after 1.
  return activatedLightingDelay + activatedRadiusDelay + activatedExplosionDelay;
}

void DetonatorBlink::OnUpdate() {
  if (isPlacedByAlly) UpdatePlacement();
  // Checked before UpdateActivation, so the ring stays on for the update that first shows it and
  // starts to blink from the next one.
  if (activated.activationRadius) UpdateBlinking();
  if (isExplosionActivated) UpdateActivation();
}

void DetonatorBlink::UpdatePlacement() {
  // The ring looks one step ahead while the lighting does not. With both delays at 1 and steps of
  // 0.25, the lighting comes on at 1.25 and the ring at 1.75. The exchange must stay behind the
  // time test, or the step would be marked as shown too early.
  if (afterPlacedTime + CustomDeltaTime() >= placedLightingDelay + placedRadiusDelay &&
      !std::exchange(placed.activationRadius, true)) {
    ShowRing(true);
  }
  if (afterPlacedTime > placedLightingDelay && !std::exchange(placed.lighting, true)) {
    EnableLighting();
  }
}

void DetonatorBlink::UpdateBlinking() {
  currentTriggerBlinkTime += CustomDeltaTime();
  if (currentTriggerBlinkTime <= triggerBlinkTime) return;
  // The excess is dropped, so blinks fall on whole updates: at 0.09 with steps of 0.02, the ring
  // flips on every fifth update.
  currentTriggerBlinkTime = 0;
  ShowRing(activationRadiusRoot->LocalScale() == kZero);
}

void DetonatorBlink::UpdateActivation() {
  if (afterActivationTime + CustomDeltaTime() >= activatedLightingDelay + activatedRadiusDelay &&
      !std::exchange(activated.activationRadius, true)) {
    ShowRing(true);
  }
  if (afterActivationTime > activatedLightingDelay && !std::exchange(activated.lighting, true)) {
    EnableLighting();
  }
}

// Zero scale is also the record that the ring is hidden. UpdateBlinking reads it back to choose
// the next state, so hiding the ring another way would stop the blinking.
void DetonatorBlink::ShowRing(bool isShown) {
  activationRadiusRoot->SetLocalScale(isShown ? kOne * triggerRadius : kZero);
}

void DetonatorBlink::EnableLighting() {
  // Without fxRoot the sprite and material are left alone too, not just the effect.
  if (!fxRoot) return;
  if (isPlacedByAlly) {
    SetGraphics(allyActivationSprite, allyFX, allyMaterial);
  } else {
    SetGraphics(notAllyActivationSprite, notAllyFX, notAllyMaterial);
  }
}

// A null sprite hides the image, whereas a null material keeps the current one. The old effect is
// always cleared first, so fxRoot holds one light at most, which is why ClearVFX looks only at
// child 0. Passing an effect requires fxRoot to be set.
void DetonatorBlink::SetGraphics(std::shared_ptr<Sprite> sprite, SceneObject* effect,
                                 std::shared_ptr<Material> material) {
  activationImage->SetEnabled(sprite != nullptr);
  if (sprite) activationImage->SetSprite(std::move(sprite));
  if (meshRenderer && material) meshRenderer->SetMaterial(std::move(material));

  ClearVFX();
  if (effect == nullptr) return;
  SceneObject& light = ObjectPoolHelper::Pop(*effect);
  light.SetParent(fxRoot);
  light.ResetLocalPose();
}

void DetonatorBlink::ClearVFX() {
  if (fxRoot && fxRoot->ChildCount() > 0) ObjectPoolHelper::ReturnToPool(fxRoot->Child(0));
}

}  // namespace holdout
