/*
 * Starts effects and keeps each under its element's id until it ends, so that a request for an
 * element whose effect is still playing is ignored.
 */
#include "combat/attacks/element_effects.h"

#include "characters/effects/vfx.h"
#include "combat/damage/battlefield.h"
#include "combat/weapons/weapon_element.h"

namespace holdout {

void ElementEffects::ShowOn(const WeaponElement& element, VFX* prefab, SceneObject* anchor) {
  if (prefab == nullptr || anchor == nullptr || playing.Contains(element.Id())) return;
  Play(element.Id(), VFX::Pop(*prefab, anchor));
}

void ElementEffects::ShowAt(const WeaponElement& element, VFX* prefab, SceneObject* anchor) {
  if (prefab == nullptr || anchor == nullptr || playing.Contains(element.Id())) return;
  VFX& effect = VFX::Pop(*prefab, EffectsRoot());
  effect.Object().SetPosition(anchor->Position());
  Play(element.Id(), effect);
}

void ElementEffects::Play(int elementId, VFX& effect) {
  // Entered before Show, so that the callback has an entry to remove.
  playing[elementId] = effect;
  // The effect may outlive this object, so the callback holds a Ref and tests it before touching
  // the table.
  effect.Show(true, [self = Ref(this), elementId](VFX&) {
    if (self) self->playing.Remove(elementId);
  });
}

void ElementEffects::StopAll() {
  for (const auto& [elementId, effect] : playing) {
    if (effect) effect->Stop();
  }
  playing.clear();
}

}  // namespace holdout
