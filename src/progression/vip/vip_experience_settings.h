#pragma once

#include <vector>

#include "progression/player/character_level_info.h"

namespace holdout {

template <class T>
class Fields;

struct CharacterVipLevel {
  static void Describe(Fields<CharacterVipLevel>& fields);

  int ExperienceRequired = 0;  ///< In all.
  int MaxChestToOpen = 0;      ///< In 24 hours.
};

/// The table of VIP levels.
class VipExperienceSettings {
 public:
  static void Describe(Fields<VipExperienceSettings>& fields);

  const std::vector<CharacterVipLevel>& Levels() const { return levels; }
  /// Minutes between two chests.
  int OpenChestTimeout() const { return openChestTimeout; }
  int MaxExperience() const { return levels.empty() ? 0 : levels.back().ExperienceRequired; }
  int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }

  /// Between two levels, the number of chests is already that of the higher.
  CharacterLevelInfo LevelInfoAt(int experience) const;
  CharacterLevelInfo CurrentLevelInfo() const;
  /// The indexes of the chests that can be opened now.
  std::vector<int> CurrentChestsAvailable() const;
  int CurrentNumberOfChestsAvailable() const;

 private:
  std::vector<CharacterVipLevel> levels;
  int openChestTimeout = 0;
};

}  // namespace holdout
