/*
 * Flashes a fighter's body by driving the alpha of its material's white `_Flash` colour from a
 * routine. `Flash` refills the time left and restarts the routine, which lowers that time frame by
 * frame until the tint is gone.
 */
#include "characters/character_skeleton.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

namespace {

constexpr float kFlashTime = 0.14f;
constexpr float kFlashStrength = 0.75f;

}  // namespace

void CharacterSkeleton::Describe(Fields<CharacterSkeleton>& fields) {
  fields.Add("skinnedMeshRenderer", &CharacterSkeleton::skinnedMeshRenderer).Required();
  fields.Add("headTransform", &CharacterSkeleton::headTransform).Required();
  fields.Add("lookBone", &CharacterSkeleton::lookBone);
}

void CharacterSkeleton::Flash() {
  flashLeft = kFlashTime;
  // A fade still running would also count `flashLeft` down, and the new flash would end too soon.
  StopAllRoutines();
  StartRoutine(FadeFlash());
}

Routine CharacterSkeleton::FadeFlash() {
  while (true) {
    // Linear in the time left: 0.07 s of 0.14 s gives 0.75 * 0.5 = 0.375. The clamp turns a time
    // that has run below 0 into a strength of 0.
    const float strength = kFlashStrength * Clamp01(flashLeft / kFlashTime);
    skinnedMeshRenderer->OwnMaterial().SetColor("_Flash", kWhite.WithAlpha(strength));
    // Tested after the colour is set, so that the last pass leaves an alpha of 0 and no trace of
    // the flash.
    if (flashLeft <= 0) co_return;
    co_await NextFrame();
    flashLeft -= CustomDeltaTime();
  }
}

}  // namespace holdout
