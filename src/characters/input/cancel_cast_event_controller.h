#pragma once

#include "characters/disguise/box_type.h"
#include "characters/input/hooked_event.h"
#include "gui/input/input_handler.h"

namespace holdout {

class BackpackSupply;
class BackpackSupplySlot;
class BackpackWeapon;
class BackpackWeaponSlot;
class BoxEquipper;
class Character;
class MagazineCase;

/// Gathers everything that can interrupt the player while drinking, reloading or putting on a
/// disguise. A cast subscribes to what should break it, and unsubscribes when it ends.
class CancelCastEventController final : public Tracked, public IInputHandler {
 public:
  CancelCastEventController(Character& character, BoxEquipper& boxEquipper);

  /// A press or a drag on either stick; not a release.
  HookedEvent<> OnGameInputReceived;
  HookedEvent<BackpackWeaponSlot*> OnWeaponSlotChanged;
  HookedEvent<BackpackSupplySlot&> OnSupplyWillBeConsumed;
  HookedEvent<BoxType> OnBoxActivating;
  HookedEvent<Character&> OnCharacterDeath;
  /// Has no source, and so is never raised.
  HookedEvent<MagazineCase&> OnReloadStarted;

  void OnPointerDown(InputHandlerType, InputData) override { OnGameInputReceived(); }
  void OnPointerDrag(InputHandlerType, InputData) override { OnGameInputReceived(); }
  void OnPointerUp(InputHandlerType, InputData) override {}

 private:
  void HookInput(bool hooked);
  void HookWeaponSlots(bool hooked);
  void HookSupplies(bool hooked);
  void HookDisguise(bool hooked);
  void HookDeath(bool hooked);

  Ref<Character> character;
  Ref<BoxEquipper> boxEquipper;
};

}  // namespace holdout
