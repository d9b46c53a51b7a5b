#pragma once

#include <string>

#include "characters/character_type.h"
#include "engine/scene/event.h"

namespace holdout {

template <class T>
class Fields;

/// Who the player is and how far they have come.
class PlayerData {
 public:
  /// The nickname field takes no more letters than this.
  static constexpr int kLongestNickname = 14;

  static void Describe(Fields<PlayerData>& fields);
  /// A damaged or edited file may hold less than nothing, or a name longer than the field allows.
  void RepairAfterLoading();
  /// What needs the tables: experience past their end, and a fighter that the game does not have.
  void KeepWithinTables(CharacterType fallback);

  Event<> ExperienceUpdated;
  Event<> VipExperienceUpdated;
  Event<> NicknameUpdated;

  int Experience() const { return experience; }
  /// Cut off at the end of the level table.
  void SetExperience(int value);
  int VipExperience() const { return vipExperience; }
  /// Cut off at the end of the VIP table.
  void SetVipExperience(int value);
  const std::string& Nickname() const { return nickname; }
  void SetNickname(std::string value);
  CharacterType SelectedCharacter() const { return selectedCharacter; }
  void SetSelectedCharacter(CharacterType value) { selectedCharacter = value; }

 private:
  int experience = 0;
  int vipExperience = 0;
  std::string nickname = "Player1";
  CharacterType selectedCharacter = CharacterType::Crimsonjack;
};

}  // namespace holdout
