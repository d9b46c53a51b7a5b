/*
 * Keeps the player's experience, name and fighter within their limits in two steps.
 * RepairAfterLoading needs only the values themselves, while KeepWithinTables asks UpgradeManager
 * for the level tables and the fighters, so it can run only once those are there. The experience
 * setters apply the same upper limits and then raise their events; no setter here saves.
 */
#include "progression/save/player_data.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/text/utf8.h"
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
  // The length is counted in decoded letters, since a cut at byte 14 could split a letter of
  // several bytes. A name of 20 letters keeps its first 14.
  const std::u32string letters = DecodeUtf8(nickname);
  if (std::ssize(letters) > kLongestNickname) {
    nickname = EncodeUtf8(std::u32string_view(letters).substr(0, kLongestNickname));
  }
}

void PlayerData::KeepWithinTables(CharacterType fallback) {
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  // The fields are assigned directly, so listeners hear nothing of these corrections.
  experience = std::min(experience, upgrades.GetCharacterExperienceSettings().MaxExperience());
  vipExperience = std::min(vipExperience, upgrades.GetVipExperienceSettings().MaxExperience());
  const auto& identifiers = upgrades.UpgradeIdentifiers();
  // This also holds for an empty list of fighters, which then gives the fallback.
  if (std::ranges::none_of(identifiers, [this](const auto& identifier) {
        return identifier->characterType == selectedCharacter;
      })) {
    selectedCharacter = fallback;
  }
}

void PlayerData::SetExperience(int value) {
  const auto& table = UpgradeManager::Instance().GetCharacterExperienceSettings();
  // Cut before the event, so listeners read the final value: with a table ending at 1000, setting
  // 1200 stores 1000. The event is raised even if nothing changed.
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
