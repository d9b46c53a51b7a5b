#include "progression/save/player_data.h"

#include "engine/content/fields.h"

namespace holdout {

void PlayerData::Describe(Fields<PlayerData>& fields) {
  fields.Add("experience", &PlayerData::experience);
  fields.Add("vipExperience", &PlayerData::vipExperience);
  fields.Add("nickname", &PlayerData::nickname);
  fields.Add("selectedCharacter", &PlayerData::selectedCharacter);
}

void PlayerData::SetNickname(std::string value) {
  nickname = std::move(value);
  NicknameUpdated();
}

}  // namespace holdout
