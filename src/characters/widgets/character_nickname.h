#pragma once

#include <memory>
#include <string>

#include "characters/character_component.h"

namespace holdout {

class Nickname;

/// The colours of the names over the player, allies and enemies.
struct CharacterNicknameSettings {
  static void Describe(Fields<CharacterNicknameSettings>& fields);

  Color playerColor = kWhite;
  Color allyColor = kWhite;
  Color enemyColor = kWhite;
};

/// Names a character: the player by the saved nickname, everyone else by a running number.
class CharacterNickname final : public CharacterComponent {
 public:
  enum class NickNameType { player = 0, ally = 1, enemy = 2 };

  static void Describe(Fields<CharacterNickname>& fields);

  void Initialize(NickNameType nickNameType);

  /// Null once the character is dead.
  Nickname* GetNickname() const { return nickname; }
  /// Outlasts the widget, for a kill made from beyond the grave.
  const std::string& ShownName() const { return shownName; }

 private:
  void OnCreate() override;

  Ref<Nickname> nickNamePrefab;
  std::shared_ptr<CharacterNicknameSettings> characterNicknameSettings;

  Ref<Nickname> nickname;
  std::string shownName;
};

}  // namespace holdout
