/*
 * Swaps the weapon in the character's hands for a special one and back. Initialize prepares that
 * weapon, loaded and inactive, and CustomUpdate turns the local player's key presses into Activate
 * and Deactivate. Both rely on characterWeapon, which holds the weapon put away and, by being set,
 * marks the swap as in force.
 */
#include "characters/buffs/character_ability.h"

#include <utility>

#include "characters/buffs/character_ability_settings.h"
#include "characters/character.h"
#include "characters/character_settings.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "match/game_manager.h"

namespace holdout {

void CharacterAbility::Describe(Fields<CharacterAbility>& fields) {
  fields.Add("characterAbilitySettings", &CharacterAbility::characterAbilitySettings);
}

void CharacterAbility::Initialize() {
  abilityWeapon = GameManager::Instance().GetWeaponsController().CreateHandHeldWeaponByType(
      character->GetCharacterSettings().abilityWeapon, Object());
  if (!abilityWeapon) return;
  abilityWeapon->FillMagazine();
  abilityWeapon->Object().SetActive(false);
}

void CharacterAbility::Activate() {
  // A second Activate would store the special weapon as the one to give back.
  if (!abilityWeapon || characterWeapon) return;
  characterWeapon = character->CurrentWeapon();
  character->SetCurrentWeapon(abilityWeapon);
}

void CharacterAbility::Deactivate() {
  // The exchange empties characterWeapon before the swap, so Activate can work again.
  if (characterWeapon) character->SetCurrentWeapon(std::exchange(characterWeapon, nullptr));
}

void CharacterAbility::CustomUpdate(float /*deltaTime*/) {
  if (!character->IsLocalPlayer() || character->IsDead()) return;
  if (Input::GetKeyDown(Key::X)) Activate();
  if (Input::GetKeyDown(Key::Z)) Deactivate();
}

}  // namespace holdout
