/*
 * Declares the level table and the queries that place an amount of experience in it, either a
 * given total or the saved player's.
 */
#pragma once

#include <vector>

#include "progression/player/character_level_info.h"

namespace holdout {

template <class T>
class Fields;

struct CharacterLevel {
  static void Describe(Fields<CharacterLevel>& fields);

  int ExperienceRequired = 0;  ///< To pass this one level.
};

/// The table of player levels.
class CharacterExperienceSettings {
 public:
  static void Describe(Fields<CharacterExperienceSettings>& fields);
  void OnLoaded() const;

  const std::vector<CharacterLevel>& Levels() const { return levels; }
  // Levels count from 0, so three rows allow levels 0 to 3, and the highest is reached by passing
  // the last row.
  int MaxLevel() const { return static_cast<int>(levels.size()); }
  int MaxExperience() const;
  CharacterLevelInfo LevelInfoAt(int totalExperience) const;
  CharacterLevelInfo CurrentLevelInfo() const;

 private:
  std::vector<CharacterLevel> levels;
};

}  // namespace holdout
