#pragma once

#include <memory>
#include <vector>

#include "characters/character_type.h"
#include "combat/weapons/weapon_type.h"
#include "engine/content/table.h"
#include "engine/scene/component.h"

namespace holdout {

class CharacterSkeleton;
class NavMeshAgent;
class Timer;

/// What sets one type of fighter apart. All references are templates.
struct CharacterSettings {
  static void Describe(Fields<CharacterSettings>& fields);

  std::shared_ptr<Timer> CreateDespawnTimer() const;

  CharacterType type = CharacterType::None;
  Ref<CharacterSkeleton> skin;
  Ref<SceneObject> guiCharacter;              ///< The menu's model; carries a `GUICharacter`.
  Ref<SceneObject> characterIndicatorPrefab;  ///< The player's off-screen markers.
  Ref<NavMeshAgent> navMeshAgentPrefab;
  float lootThrowSpeed = 0;
  float bushHideTimeAfterShot = 2;  ///< Seconds.
  Ref<SceneObject> bushIconPrefab;
  float despawnDelay = 0;  ///< Seconds from death to the death effect.
  WeaponType abilityWeapon = WeaponType::None;
};

/// The roster: the settings of every playable type.
class CharactersSettingsHandler {
 public:
  static void Describe(Fields<CharactersSettingsHandler>& fields);

  /// Throws when two entries are of one type.
  void OnLoaded();

  /// Throws for a type without an entry.
  const std::shared_ptr<CharacterSettings>& GetSettingsByType(CharacterType type) const;

 private:
  std::vector<std::shared_ptr<CharacterSettings>> charactersSettings;

  Table<CharacterType, std::shared_ptr<CharacterSettings>> settingsByType;
};

}  // namespace holdout
