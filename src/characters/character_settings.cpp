/*
 * Binds the settings of characters to named content fields and finds them by character type.
 * OnLoaded turns the loaded list into a lookup table, so GetSettingsByType has answers only after
 * it has run.
 */
#include "characters/character_settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "characters/character_skeleton.h"
#include "core/timing/timer.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace holdout {

// Content must supply the fields marked as required; the others may be left out.
void CharacterSettings::Describe(Fields<CharacterSettings>& fields) {
  fields.Add("type", &CharacterSettings::type).Required();
  fields.Add("skin", &CharacterSettings::skin).Required();
  fields.Add("guiCharacter", &CharacterSettings::guiCharacter);
  fields.Add("characterIndicatorPrefab", &CharacterSettings::characterIndicatorPrefab);
  fields.Add("navMeshAgentPrefab", &CharacterSettings::navMeshAgentPrefab);
  fields.Add("lootThrowSpeed", &CharacterSettings::lootThrowSpeed);
  fields.Add("bushHideTimeAfterShot", &CharacterSettings::bushHideTimeAfterShot);
  fields.Add("bushIconPrefab", &CharacterSettings::bushIconPrefab).Required();
  fields.Add("despawnDelay", &CharacterSettings::despawnDelay);
  fields.Add("abilityWeapon", &CharacterSettings::abilityWeapon);
}

// Each call makes a new timer, so characters that share these settings do not share a countdown.
std::shared_ptr<Timer> CharacterSettings::CreateDespawnTimer() const {
  return std::make_shared<Timer>(despawnDelay);
}

void CharactersSettingsHandler::Describe(Fields<CharactersSettingsHandler>& fields) {
  fields.Add("charactersSettings", &CharactersSettingsHandler::charactersSettings);
}

void CharactersSettingsHandler::OnLoaded() {
  for (const std::shared_ptr<CharacterSettings>& settings : charactersSettings) {
    // A repeated type stops the load with an error instead of letting the later entry silently
    // replace the earlier one.
    if (settingsByType.Contains(settings->type)) {
      throw std::invalid_argument(fmt::format("{} is listed twice", EnumName(settings->type)));
    }
    settingsByType[settings->type] = settings;
  }
}

const std::shared_ptr<CharacterSettings>& CharactersSettingsHandler::GetSettingsByType(
    CharacterType type) const {
  // An unknown type throws instead of giving null. The result is a reference into the table, so
  // copy the pointer to keep the settings longer than the table.
  if (const auto* settings = settingsByType.Find(type)) return *settings;
  throw std::out_of_range(fmt::format("There are no settings for {}", EnumName(type)));
}

}  // namespace holdout
