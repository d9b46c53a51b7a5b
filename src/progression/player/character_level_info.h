#pragma once

namespace holdout {

/// Where the player stands in the table of levels, or in that of VIP levels.
struct CharacterLevelInfo {
  int Level = 0;  ///< From 0.
  int MaxLevel = 0;
  int Experience = 0;       ///< Inside this level; for VIP, in all.
  int ExperienceTotal = 0;  ///< What `Experience` must reach for the next level.
  int MaxChestToOpen = 0;   ///< VIP only.
};

}  // namespace holdout
