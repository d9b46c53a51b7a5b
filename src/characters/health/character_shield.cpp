/*
 * Holds shield points and soaks up damage before it reaches health. ChangeShieldAmount takes gains
 * and losses alike and hands back the unabsorbed loss, which the caller must apply itself;
 * RefreshBar copes with either bar being absent.
 */
#include "characters/health/character_shield.h"

#include "characters/character.h"
#include "characters/widgets/character_screen_follower.h"
#include "engine/content/fields.h"
#include "gui/hud/health_and_shield_hud_element.h"
#include "gui/widgets/gui_slider_bar.h"

namespace holdout {

void CharacterShield::Describe(Fields<CharacterShield>& fields) {
  fields.Add("shieldBarPrefab", &CharacterShield::shieldBarPrefab).Required();
  fields.Add("worldShieldBar", &CharacterShield::worldShieldBar);
}

void CharacterShield::OnQuantaViewInitialized(Character& owner) {
  if (!owner.IsLocalPlayer()) return;
  shieldBarAnchor = owner.GetCharacterScreenFollower()->ShieldRoot();
  shieldBar = Instantiate(*shieldBarPrefab, shieldBarAnchor);
  owner.OnDeadStateChanged.Subscribe(this, &CharacterShield::RefreshBar);
  RefreshBar();
}

float CharacterShield::ChangeShieldAmount(float changeAmount) {
  // Kept unclamped because the overshoot is the result: 30 with a loss of 50 gives -20, stored as
  // 0 and returned as 20. A gain of 50 on top of 80 stores 100, returns 0 and drops the rest.
  const float unclamped = currentShield + changeAmount;
  currentShield = Clamp(unclamped, 0, SHIELD_MAX);
  if (!character->IsAI()) RefreshBar();
  return std::max(-unclamped, 0.0f);
}

void CharacterShield::RefreshBar() {
  const float share = currentShield / SHIELD_MAX;
  if (shieldBar) {
    const bool shown = !character->IsDead() && currentShield > 0;
    shieldBarAnchor->SetActive(shown);
    shieldBar->Object().SetActive(shown);
    shieldBar->SetProgress(share, currentShield);
  }
  if (worldShieldBar) worldShieldBar->SetShieldProgress(share, currentShield);
}

}  // namespace holdout
