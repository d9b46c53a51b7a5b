/*
 * Passes an emoji on to the bubble of the character's screen follower, and does nothing for a
 * character without one.
 */
#include "characters/emotes/character_emodji.h"

#include "characters/character.h"
#include "characters/emotes/image_spawners.h"
#include "characters/widgets/character_screen_follower.h"

namespace holdout {

void CharacterEmodji::Spawn(SpawnImageType type) {
  const CharacterScreenFollower* follower = character->GetCharacterScreenFollower();
  if (follower == nullptr) return;
  // The bubble deactivates itself when it has faded, so it has to be switched on for each new
  // showing.
  follower->Emoji().Object().SetActive(true);
  follower->Emoji().Spawn(type);
}

}  // namespace holdout
