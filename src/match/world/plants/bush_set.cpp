/*
 * Tracks the characters in a patch of bushes and decides which of them are shown. Adding and
 * removing both update the list first and then call CheckVisibility, which relies on it being
 * current.
 */
#include "match/world/plants/bush_set.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "match/world/plants/bush.h"

namespace holdout {

void BushSet::Describe(Fields<BushSet>& fields) { fields.Add("bushes", &BushSet::bushes); }

void BushSet::AddCharacter(Character& character) {
  charactersInBush.emplace_back(character);
  character.SetBushSet(this);
  CheckVisibility(character);
}

void BushSet::RemoveCharacter(Character& character) {
  // Erases one entry only: a character in two bushes of the patch is still listed after leaving
  // one.
  const auto entry = std::ranges::find(charactersInBush, &character, &Ref<Character>::Get);
  if (entry != charactersInBush.end()) charactersInBush.erase(entry);
  character.SetBushSet(nullptr);
  CheckVisibility(character);
}

void BushSet::CheckVisibility(Character& character) {
  // Must come first, as the searches below call methods on every entry.
  std::erase(charactersInBush, nullptr);
  const auto found = std::ranges::find_if(charactersInBush, &Character::IsLocalPlayer);
  Character* player = found != charactersInBush.end() ? found->Get() : nullptr;
  const bool holdsBot = std::ranges::any_of(charactersInBush, &Character::IsAI);
  const bool hasLeft = std::ranges::count(charactersInBush, &character, &Ref<Character>::Get) == 0;

  for (Character* member : std::vector(charactersInBush)) {
    if (member != player) member->SetIsVisible(player != nullptr || member->IsVisibleInTrees());
  }
  if (hasLeft) character.SetIsVisible(true);

  if (player != nullptr) {
    // The player's icon shows only while nothing gives them away: neither their own visibility nor
    // a bot in the same patch.
    player->SetVisibilityIconState(!player->IsVisibleInTrees() && !holdsBot);
  } else if (character.IsLocalPlayer()) {
    character.SetVisibilityIconState(false);
  }
}

}  // namespace holdout
