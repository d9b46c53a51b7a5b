/*
 * Turns a total of experience into a level by walking the level table. Each row holds the cost of
 * one level, not a running total, so the walk subtracts as it goes.
 */
#include "progression/player/character_experience_settings.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "progression/save/save_manager.h"

namespace holdout {

void CharacterLevel::Describe(Fields<CharacterLevel>& fields) {
  fields.Add("ExperienceRequired", &CharacterLevel::ExperienceRequired);
}

void CharacterExperienceSettings::Describe(Fields<CharacterExperienceSettings>& fields) {
  fields.Add("levels", &CharacterExperienceSettings::levels);
}

void CharacterExperienceSettings::OnLoaded() const {
  // An empty table is refused at load, so LevelInfoAt has at least one row to read.
  if (levels.empty()) throw ContentError("the level table needs a row");
}

int CharacterExperienceSettings::MaxExperience() const {
  int sum = 0;
  for (const CharacterLevel& level : levels) sum += level.ExperienceRequired;
  return sum;
}

// With rows of 100, 200 and 300, a total of 250 gives level 1 with 150 of 200. A total of 700
// passes all three rows: level 3, with 100 left over beside the last row's 300.
CharacterLevelInfo CharacterExperienceSettings::LevelInfoAt(int totalExperience) const {
  CharacterLevelInfo info{.MaxLevel = MaxLevel(), .Experience = totalExperience};
  for (const CharacterLevel& level : levels) {
    info.ExperienceTotal = level.ExperienceRequired;
    if (info.Experience < level.ExperienceRequired) break;
    info.Experience -= level.ExperienceRequired;
    ++info.Level;
  }
  return info;
}

CharacterLevelInfo CharacterExperienceSettings::CurrentLevelInfo() const {
  return LevelInfoAt(SaveManager::Instance().GetData().GetPlayerData().Experience());
}

}  // namespace holdout
