/*
 * Files each character as a bot or as the player's own, by `IsAI`, and on removal clears it from
 * both places.
 */
#include "match/room/local_player.h"

#include "characters/character.h"

namespace holdout {

void LocalPlayer::SetCharacter(Character* value) { character = value; }

void LocalPlayer::AddCharacter(Character& added) {
  if (added.IsAI()) {
    aiCharacters.emplace_back(added);
  } else {
    character = added;
  }
}

void LocalPlayer::RemoveCharacter(Character& removed) {
  std::erase(aiCharacters, &removed);
  if (character == &removed) character = nullptr;
}

}  // namespace holdout
