/*
 * Plays one of two wave animations on a plant: an idle sway along a fixed wind direction, or a
 * shake along the direction of whatever touched it. A shake marks the plant as busy until the
 * animator reports its end, which clears the mark and starts the sway again. Visibility decides
 * separately whether the location's bushes handler has the animator on its list.
 */
#include "match/world/plants/waving_stuff.h"

#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "combat/damage/damage_component.h"
#include "core/motion/wave_animator.h"
#include "engine/content/fields.h"
#include "engine/render/frame/renderer.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/world/plants/bushes_handler.h"
#include "match/world/relayed.h"

namespace holdout {
namespace {

constexpr Vec4 kWindDirection{1, 0, 0, 1};

/// A copy, because many plants share the settings.
std::shared_ptr<WaveAnimationConfig> Towards(WaveAnimationConfig config, Vec4 direction) {
  config.Direction = direction;
  return std::make_shared<WaveAnimationConfig>(std::move(config));
}

}  // namespace

void WavingStuff::Describe(Fields<WavingStuff>& fields) {
  fields.Add("mainRenderer", &WavingStuff::mainRenderer).Required();
  fields.Add("waveAnimator", &WavingStuff::waveAnimator).Required();
  fields.Add("shake", &WavingStuff::shake).Required();
  fields.Add("idle", &WavingStuff::idle).Required();
  fields.Add("vfxPrefab", &WavingStuff::vfxPrefab);
  fields.Add("vfxAnchor", &WavingStuff::vfxAnchor);
}

// The animator gets its renderer before the first animation is run on it.
void WavingStuff::OnCreate() {
  waveAnimator->Initialize(mainRenderer);
  RunIdleAnimation();
}

// With no current location the handler stays null, and visibility changes then do nothing.
void WavingStuff::OnStart() {
  if (Location* location = LocationManager::CurrentLocation()) {
    bushesHandler = location->GetBushesHandler();
  }
}

// Takes the same path as going out of view, so that the handler is not left with the animator of a
// destroyed plant.
void WavingStuff::OnDestroy() { CustomOnBecameVisible(false); }

void WavingStuff::CustomOnBecameVisible(bool visible) {
  if (!bushesHandler || !waveAnimator) return;
  if (visible) {
    bushesHandler->AddHandledObject(*waveAnimator);
  } else {
    bushesHandler->RemoveHandledObject(*waveAnimator);
  }
}

void WavingStuff::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  // Further contacts are ignored until the shake ends, but a direct call to Shake still starts a
  // new one.
  if (isShaking) return;
  if (const Character* character = Behind<Character>(other)) {
    // A character who brushes past causes the bare shake; a shot goes through Shake, which adds
    // the effect.
    RunShake(character->Object().Forward());
  } else if (const DamageComponent* shot = Behind<DamageComponent>(other)) {
    Shake(shot->Object().Forward());
  }
}

void WavingStuff::RunIdleAnimation() { waveAnimator->RunAnimation(Towards(*idle, kWindDirection)); }

void WavingStuff::Shake(Vec3 direction) {
  RunShake(direction);
  if (vfxPrefab) VFX::Play(*vfxPrefab, vfxAnchor ? vfxAnchor.Get() : &Object());
}

void WavingStuff::RunShake(Vec3 direction) {
  isShaking = true;
  // The callback holds a Ref and checks it, because the plant may be gone by the time the shake
  // ends.
  waveAnimator->RunAnimation(Towards(*shake, Vec4(direction, 0)),
                             [self = Ref(this)](WaveAnimation&) {
                               if (!self) return;
                               self->isShaking = false;
                               self->RunIdleAnimation();
                             });
}

}  // namespace holdout
