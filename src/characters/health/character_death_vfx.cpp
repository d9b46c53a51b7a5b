/*
 * Plays a fighter's death: swaps the body's material for one that can fade, starts the fade
 * animation, and shows an effect at the head. `Initialize` has to supply the skeleton before
 * `ShowVFX` is called. The end is set by a timer that `CustomUpdate` advances, not by the
 * animation or the particles.
 */
#include "characters/health/character_death_vfx.h"

#include "characters/character_skeleton.h"
#include "characters/effects/vfx.h"
#include "core/timing/timer.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

void CharacterDeathVFX::Describe(Fields<CharacterDeathVFX>& fields) {
  fields.Add("deathController", &CharacterDeathVFX::deathController).Required();
  fields.Add("deathMaterial", &CharacterDeathVFX::deathMaterial).Required();
  fields.Add("deathVFXPrefab", &CharacterDeathVFX::deathVFXPrefab).Required();
  fields.Add("duration", &CharacterDeathVFX::duration);
}

void CharacterDeathVFX::Initialize(CharacterSkeleton& body) { skeleton = body; }

void CharacterDeathVFX::ShowVFX(Callback finishCallback) {
  FadeBody();

  VFX& effect = Instantiate(*deathVFXPrefab, &skeleton->HeadTransform());
  effect.Object().SetLocalPose(kZero, kNoRotation);
  effect.Show(true, [](VFX& ended) { Destroy(ended.Object()); });

  // A second call replaces the timer, and with it the first call's callback.
  timer = std::make_shared<Timer>(duration);
  // `finishCallback` must not be empty, because calling an empty `std::function` throws. The
  // lambda may hold `this`, as the timer belongs to this component.
  timer->Activate([this, finish = std::move(finishCallback)] { finish(*this); });
}

// Meant to run once per body: each call adds another `Animator` and takes the material then on the
// body for the living one.
void CharacterDeathVFX::FadeBody() {
  Renderer& body = skeleton->SkinnedMeshRenderer();
  // Held by a shared pointer so that it can still be read after the next line has replaced it on
  // the renderer.
  const std::shared_ptr<Material> living = body.SharedMaterial();
  body.SetMaterial(deathMaterial);
  // The death material is the same for whoever uses this template, so the body's own texture and
  // colour are carried over to keep the fighter recognizable.
  body.OwnMaterial().SetTexture("_MainTex", living->GetTexture("_MainTex"));
  body.OwnMaterial().SetColor("_DiffuseColor", living->GetColor("_DiffuseColor"));

  Animator& fader = body.Object().AddComponent<Animator>();
  fader.SetController(deathController);
  fader.SetTrigger(K_CD_DEATH_TRIGGER);
}

void CharacterDeathVFX::CustomUpdate(float deltaTime) {
  // There is no timer until `ShowVFX`, and time passes for it only through these updates.
  if (timer) timer->CustomUpdate(deltaTime);
}

}  // namespace holdout
