/*
 * Makes a magazine bar on the character's screen follower and fits it to the held weapon.
 * `Initialize` creates it hidden, `ResetMagazineBar` sets its segments and fill, and the remaining
 * methods pass changes on to it. Until `Initialize` has run, those calls do nothing.
 */
#include "characters/widgets/character_magazine.h"

#include "characters/character.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/magazines/infinite_magazine_case.h"
#include "combat/magazines/magazine_case.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "gui/widgets/gui_progress_bar.h"

namespace holdout {

void CharacterMagazine::Describe(Fields<CharacterMagazine>& fields) {
  fields.Add("magazineBarPrefab", &CharacterMagazine::magazineBarPrefab).Required();
}

void CharacterMagazine::Initialize(CharacterScreenFollower& follower) {
  // A repeated call keeps the first bar, so no second one is stacked on the follower.
  if (magazineBar) return;
  magazineBar = Instantiate(*magazineBarPrefab, &follower.MagazineRoot());
  magazineBar->Object().SetActive(false);
}

void CharacterMagazine::ResetMagazineBar() {
  if (!magazineBar) return;
  const Weapon* weapon = character->HeldWeapon();
  const IMagazineCase* magazine = weapon != nullptr ? weapon->GetMagazineCase() : nullptr;
  // An endless magazine has no rounds to show, and would ask for a segment for each.
  const bool hasRounds =
      magazine != nullptr && dynamic_cast<const InfiniteMagazineCase*>(magazine) == nullptr;
  magazineBar->Object().SetActive(hasRounds);
  if (!hasRounds) return;

  // This attack type gets one undivided segment, shown full whatever the ammo count.
  if (weapon->PeriodicAttackType() == Weapon::AttackType::Vuv) {
    magazineBar->Initialize(1);
    magazineBar->Reset(1);
    return;
  }
  // At least 1, so that the division below never divides by zero. With 3 rounds of 12 the bar gets
  // 12 segments and a fill of 0.25; without the cast the integer division would give 0.
  const int capacity = std::max(magazine->MaxAmmoAmount(), 1);
  magazineBar->Initialize(capacity);
  magazineBar->Reset(static_cast<float>(magazine->CurrentAmmoAmount()) / capacity);
}

void CharacterMagazine::FillMagazine(float progress) {
  if (magazineBar) magazineBar->FillKits(progress);
}

void CharacterMagazine::ConsumeKit() {
  if (magazineBar) magazineBar->ConsumeKit();
}

}  // namespace holdout
