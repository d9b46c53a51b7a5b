#pragma once

#include <memory>

#include "characters/character_component.h"

namespace holdout {

class Weapon;
struct CharacterAbilitySettings;

/// Carries the special weapon of a fighter's type. The player takes it out with X and puts it away
/// with Z.
class CharacterAbility final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterAbility>& fields);

  void Initialize();
  void Activate();
  void Deactivate();

  const CharacterAbilitySettings* GetCharacterAbilitySettings() const {
    return characterAbilitySettings.get();
  }

  void CustomUpdate(float deltaTime) override;

 private:
  std::shared_ptr<CharacterAbilitySettings> characterAbilitySettings;

  Ref<Weapon> characterWeapon;  ///< What was put away for it.
  Ref<Weapon> abilityWeapon;
};

}  // namespace holdout
