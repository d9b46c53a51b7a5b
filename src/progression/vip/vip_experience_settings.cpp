/*
 * Turns an amount of VIP experience into a level, the goal of the next one and a number of chests,
 * by searching the table of levels. The methods for the current state feed it the player's stored
 * experience, then leave out the chests that the stored schedule marks as opened. Nothing is
 * cached here, so each call reflects the save data of that moment.
 */
#include "progression/vip/vip_experience_settings.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "progression/save/save_manager.h"

namespace holdout {

void CharacterVipLevel::Describe(Fields<CharacterVipLevel>& fields) {
  fields.Add("ExperienceRequired", &CharacterVipLevel::ExperienceRequired);
  fields.Add("MaxChestToOpen", &CharacterVipLevel::MaxChestToOpen);
}

void VipExperienceSettings::Describe(Fields<VipExperienceSettings>& fields) {
  fields.Add("levels", &VipExperienceSettings::levels);
  fields.Add("openChestTimeout", &VipExperienceSettings::openChestTimeout);
}

CharacterLevelInfo VipExperienceSettings::LevelInfoAt(int experience) const {
  // Both searches need the levels sorted by rising ExperienceRequired, and differ only on an exact
  // match. With levels asking 0, 100 and 300, an experience of 150 gives level 1, a total of 300
  // and the chests of level 2, while exactly 100 gives level 1 with its own chests.
  const auto required = &CharacterVipLevel::ExperienceRequired;
  const auto above = std::ranges::upper_bound(levels, experience, {}, required);
  const auto atOrAbove = std::ranges::lower_bound(levels, experience, {}, required);
  return {
      .Level = static_cast<int>(above - levels.begin()) - 1,
      .MaxLevel = MaxLevel(),
      .Experience = experience,
      .ExperienceTotal = above != levels.end() ? above->ExperienceRequired : MaxExperience(),
      .MaxChestToOpen = atOrAbove != levels.end() ? atOrAbove->MaxChestToOpen : 0,
  };
}

CharacterLevelInfo VipExperienceSettings::CurrentLevelInfo() const {
  return LevelInfoAt(SaveManager::Instance().GetData().GetPlayerData().VipExperience());
}

std::vector<int> VipExperienceSettings::CurrentChestsAvailable() const {
  const GameEventData& schedule = SaveManager::Instance().GetData().GetGameEventData();
  const int count = schedule.IsFreeChestReady() ? CurrentLevelInfo().MaxChestToOpen : 0;
  std::vector<int> indexes;
  for (int index = 0; index < count; ++index) {
    if (!schedule.IsChestOpened(index)) indexes.push_back(index);
  }
  return indexes;
}

int VipExperienceSettings::CurrentNumberOfChestsAvailable() const {
  return static_cast<int>(CurrentChestsAvailable().size());
}

}  // namespace holdout
