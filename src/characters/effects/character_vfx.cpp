/*
 * Plays the effects attached to a character. The walking and zone effects are created once, with
 * the component, and are handed out for others to switch; the bursts for leaves and for victory
 * come from pools through `VFX::Play`. The looping rustle is held in `loopLeavesVFX`, which is set
 * only while the character moves through leaves.
 */
#include "characters/effects/character_vfx.h"

#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "engine/content/fields.h"

namespace holdout {

void CharacterVFXSettings::Describe(Fields<CharacterVFXSettings>& fields) {
  fields.Add("walkingEffect", &CharacterVFXSettings::walkingEffect).Required();
  fields.Add("leavesVFXPrefab", &CharacterVFXSettings::leavesVFXPrefab).Required();
  fields.Add("loopLeavesVFXPrefab", &CharacterVFXSettings::loopLeavesVFXPrefab).Required();
  fields.Add("inZoneEffect", &CharacterVFXSettings::inZoneEffect).Required();
  fields.Add("winnerVFX", &CharacterVFXSettings::winnerVFX).Required();
}

void CharacterVFX::Describe(Fields<CharacterVFX>& fields) {
  fields.Add("characterVFX", &CharacterVFX::characterVFX).Required();
  fields.Add("walkingVFXAnchor", &CharacterVFX::walkingVFXAnchor).Required();
  fields.Add("inZoneVFXAnchor", &CharacterVFX::inZoneVFXAnchor).Required();
  fields.Add("victoryVFXAnchor", &CharacterVFX::victoryVFXAnchor).Required();
}

void CharacterVFX::OnCreate() {
  CharacterComponent::OnCreate();
  walkingVFX = Instantiate(*characterVFX->walkingEffect, walkingVFXAnchor);
  inZoneVFX = Instantiate(*characterVFX->inZoneEffect, inZoneVFXAnchor);
  // The zone effect stays hidden until someone activates it through `InZoneVFX`.
  inZoneVFX->SetActive(false);
}

void CharacterVFX::OnDisable() {
  // Otherwise only `CustomUpdate` ends the rustle, and the loop would have no one to stop it while
  // the component is off.
  ShowRustle(false);
  // For a living character the zone effect keeps its state, so it is still right when the
  // component is enabled again.
  if (character->IsDead()) inZoneVFX->SetActive(false);
}

void CharacterVFX::CustomUpdate(float /*deltaTime*/) {
  ShowRustle(character->IsInLeaves() && character->Info().IsMoving());
}

// Can be called on each update with the same value: it acts only when `show` differs from whether
// a loop is held. Walking into leaves starts one loop, further updates there do nothing, and
// standing still stops it.
void CharacterVFX::ShowRustle(bool show) {
  if (show && !loopLeavesVFX) {
    loopLeavesVFX = VFX::Play(*characterVFX->loopLeavesVFXPrefab, &Object());
  } else if (!show && loopLeavesVFX) {
    // It returns to its pool by itself, once the last leaves have settled.
    std::exchange(loopLeavesVFX, nullptr)->Stop();
  }
}

void CharacterVFX::ShowInLeavesVfx() { VFX::Play(*characterVFX->leavesVFXPrefab, &Object()); }

void CharacterVFX::ShowWinnerVfx() { VFX::Play(*characterVFX->winnerVFX, victoryVFXAnchor); }

}  // namespace holdout
