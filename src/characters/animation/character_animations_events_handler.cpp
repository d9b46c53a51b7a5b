/*
 * Passes events raised by animation clips on to the character, except for the rocket's visibility,
 * which it switches itself.
 */
#include "characters/animation/character_animations_events_handler.h"

#include "characters/character.h"
#include "engine/content/fields.h"

namespace holdout {

void CharacterAnimationsEventsHandler::Describe(Fields<CharacterAnimationsEventsHandler>& fields) {
  using Self = CharacterAnimationsEventsHandler;
  fields.Add("bazookaAmmo", &Self::bazookaAmmo);
  // Clips refer to these strings, not to the methods. A method can be renamed freely, but changing
  // a string cuts off the clips that use it.
  fields.Handler("Throw", &Self::Throw);
  fields.Handler("AttackByHand", &Self::AttackByHand);
  fields.Handler("EnableShooting", &Self::EnableShooting);
  fields.Handler("DisableShooting", &Self::DisableShooting);
  // A clip passes its event's index: anything but 0 shows the rocket.
  fields.Handler("ShowBazookaAmmo", [](Self& self, int show) { self.ShowBazookaAmmo(show != 0); });
}

void CharacterAnimationsEventsHandler::Throw() {
  // Without a character the event is dropped.
  if (character) character->Throw();
}

void CharacterAnimationsEventsHandler::AttackByHand() { character->AttackByHand(); }

void CharacterAnimationsEventsHandler::EnableShooting() { character->EnableShooting(); }

void CharacterAnimationsEventsHandler::DisableShooting() { character->DisableShooting(); }

// OnBazookaReload calls this on each update of its state, not just on a change, so repeating a
// value should stay cheap.
void CharacterAnimationsEventsHandler::ShowBazookaAmmo(bool show) {
  if (bazookaAmmo) bazookaAmmo->SetActive(show);
}

}  // namespace holdout
