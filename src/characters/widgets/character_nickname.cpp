/*
 * Creates the name widget over a character and gives it its text and colour. `OnCreate` places the
 * widget on the character's screen follower, which must exist by then. `Initialize` then picks the
 * saved name for the player, or the next one from a counter held in `AppState` for everyone else.
 */
#include "characters/widgets/character_nickname.h"

#include <fmt/core.h>

#include "characters/character.h"
#include "characters/widgets/character_screen_follower.h"
#include "characters/widgets/nickname.h"
#include "engine/content/fields.h"
#include "engine/system/app_state.h"
#include "engine/ui/text/utf8.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

/// Bots are numbered on from match to match.
struct PlaceHolderNick {
  // The number last used. It is raised before it is read, so numbering starts at 1.
  int last = 0;
};

const std::string& PlayerName() {
  return SaveManager::Instance().GetData().GetPlayerData().Nickname();
}

/// Skips the player's own name, which starts out as one of these.
std::string NextBotName() {
  const std::string name = fmt::format("Player{}", ++AppState<PlaceHolderNick>().last);
  // Compared in upper case because that is how names are shown: a player saved as "player3" takes
  // the bots from Player2 straight to Player4. The recursion ends because the counter has moved on
  // and the saved name can match only one number.
  return ToUpper(name) == ToUpper(PlayerName()) ? NextBotName() : name;
}

}  // namespace

void CharacterNicknameSettings::Describe(Fields<CharacterNicknameSettings>& fields) {
  fields.Add("playerColor", &CharacterNicknameSettings::playerColor);
  fields.Add("allyColor", &CharacterNicknameSettings::allyColor);
  fields.Add("enemyColor", &CharacterNicknameSettings::enemyColor);
}

void CharacterNickname::Describe(Fields<CharacterNickname>& fields) {
  fields.Add("nickNamePrefab", &CharacterNickname::nickNamePrefab).Required();
  fields.Add("characterNicknameSettings", &CharacterNickname::characterNicknameSettings).Required();
}

void CharacterNickname::OnCreate() {
  CharacterComponent::OnCreate();
  nickname = Instantiate(*nickNamePrefab, &character->GetCharacterScreenFollower()->NicknameRoot());
}

void CharacterNickname::Initialize(NickNameType nickNameType) {
  const CharacterNicknameSettings& colors = *characterNicknameSettings;
  if (nickNameType == NickNameType::player) {
    nickname->SetNickName(PlayerName());
    nickname->SetNickNameColor(colors.playerColor);
  } else {
    nickname->SetNickName(NextBotName());
    const bool isAlly = nickNameType == NickNameType::ally;
    nickname->SetNickNameColor(isAlly ? colors.allyColor : colors.enemyColor);
  }
  // Read back from the widget, so it holds the upper-case form and not the name as passed in.
  shownName = nickname->Name();
}

}  // namespace holdout
