#include "progression/save/player_data.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "progression/player/character_experience_settings.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/vip/vip_experience_settings.h"

namespace holdout {

void PlayerData::Describe(Fields<PlayerData>& fields) {
  fields.Add("experience", &PlayerData::experience);
  fields.Add("vipExperience", &PlayerData::vipExperience);
  fields.Add("nickname", &PlayerData::nickname);
  fields.Add("selectedCharacter", &PlayerData::selectedCharacter);
}

void PlayerData::RepairAfterLoading() {
  experience = std::max(experience, 0);
  vipExperience = std::max(vipExperience, 0);
}

void PlayerData::SetExperience(int value) {
  const auto& table = UpgradeManager::Instance().GetCharacterExperienceSettings();
  experience = std::min(value, table.MaxExperience());
  ExperienceUpdated();
}

void PlayerData::SetVipExperience(int value) {
  const auto& table = UpgradeManager::Instance().GetVipExperienceSettings();
  vipExperience = std::min(value, table.MaxExperience());
  VipExperienceUpdated();
}

void PlayerData::SetNickname(std::string value) {
  nickname = std::move(value);
  NicknameUpdated();
}

}  // namespace holdout
