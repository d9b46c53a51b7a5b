/*
 * Turns contacts with one bush into membership of its patch. A character who enters is added to
 * the bush set and one who leaves is removed, and the set decides who can be seen. The overlay is
 * switched here, for the local player only.
 */
#include "match/world/plants/bush.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "match/camera/camera_zone_effect.h"
#include "match/game_manager.h"
#include "match/world/plants/bush_set.h"
#include "match/world/relayed.h"

namespace holdout {
namespace {

void ShowHiddenOverlay(const Character& character, bool show) {
  // Characters also leave their bushes while the game shuts down.
  GameManager* game = GameManager::InstanceIfExist();
  if (game != nullptr && character.IsLocalPlayer()) game->HiddenEffect().SetEffectIsEnabled(show);
}

}  // namespace

void Bush::Describe(Fields<Bush>& fields) {
  // Registers the base fields as well, which would otherwise be left out.
  Entity::Describe(fields);
  fields.Add("bushSet", &Bush::bushSet);
}

void Bush::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  Character* character = Behind<Character>(other);
  if (character == nullptr) return;
  ShowHiddenOverlay(*character, true);
  // A bush without a set still switches the overlay, but hides nobody.
  if (bushSet) bushSet->AddCharacter(*character);
}

void Bush::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  Character* character = Behind<Character>(other);
  if (character == nullptr) return;
  ShowHiddenOverlay(*character, false);
  if (bushSet) bushSet->RemoveCharacter(*character);
}

}  // namespace holdout
