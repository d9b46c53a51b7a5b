/*
 * Passes on input, weapon, supply, disguise and death events to whoever needs to break off a cast.
 * The first subscriber to one of its events makes HookedEvent call the matching function here with
 * true, which attaches a relay to the real source; when the last one leaves, the relay is
 * detached.
 */
#include "characters/input/cancel_cast_event_controller.h"

#include "characters/character.h"
#include "characters/disguise/box_equipper.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "gui/input/input_handlers_controller.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

// Detaching removes everything that the owner has on the source, so each source may carry only one
// relay of this controller.
template <class Source, class Relay>
void Hook(Source& source, const Tracked* owner, bool hooked, Relay relay) {
  if (hooked) {
    source.Subscribe(owner, relay);
  } else {
    source.UnsubscribeAll(owner);
  }
}

}  // namespace

// The hooks run on subscription and not here, so they may use character and boxEquipper although
// these are initialised after the events.
CancelCastEventController::CancelCastEventController(Character& character, BoxEquipper& boxEquipper)
    : OnGameInputReceived([this](bool hooked) { HookInput(hooked); }),
      OnWeaponSlotChanged([this](bool hooked) { HookWeaponSlots(hooked); }),
      OnSupplyWillBeConsumed([this](bool hooked) { HookSupplies(hooked); }),
      OnBoxActivating([this](bool hooked) { HookDisguise(hooked); }),
      OnCharacterDeath([this](bool hooked) { HookDeath(hooked); }),
      character(character),
      boxEquipper(boxEquipper) {}

void CancelCastEventController::HookInput(bool hooked) {
  GameManager* game = GameManager::InstanceIfExist();
  if (game == nullptr) return;
  if (hooked) {
    game->GetInputHandlersController().AddHandler(*this);
  } else {
    game->GetInputHandlersController().RemoveHandler(*this);
  }
}

void CancelCastEventController::HookWeaponSlots(bool hooked) {
  Hook(character->Info().GetBackpackWeapon()->OnActiveSlotChanged, this, hooked,
       [this](BackpackWeapon&, BackpackWeaponSlot* slot) { OnWeaponSlotChanged(slot); });
}

void CancelCastEventController::HookSupplies(bool hooked) {
  Hook(character->Info().GetBackpackSupply()->OnSlotWillBeConsumed, this, hooked,
       [this](BackpackSupply&, BackpackSupplySlot& slot) { OnSupplyWillBeConsumed(slot); });
}

void CancelCastEventController::HookDisguise(bool hooked) {
  Hook(boxEquipper->OnBoxActivating, this, hooked,
       [this](BoxEquipper&, BoxType type) { OnBoxActivating(type); });
}

void CancelCastEventController::HookDeath(bool hooked) {
  Hook(character->OnDeadStateChanged, this, hooked, [this](Character& sender, bool isDead) {
    // The source reports changes both ways; coming back to life breaks no cast.
    if (isDead) OnCharacterDeath(sender);
  });
}

}  // namespace holdout
