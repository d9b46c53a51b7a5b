/*
 * Runs the cast that puts a disguise on, and wears or removes the prop. `Activate` starts a
 * countdown that `CustomUpdate` runs down; at its end `Equip` reports success and attaches a
 * pooled prop to the anchor. Until then the character's cancel events end the cast through
 * `Deactivate`, which also drops the subscriptions. The cast and the worn prop are separate
 * states: `currentBoxType` belongs to the cast, `currentBox` to what is worn.
 */
#include "characters/disguise/box_equipper.h"

#include <utility>

#include "characters/character.h"
#include "characters/disguise/box.h"
#include "characters/input/cancel_cast_event_controller.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"

namespace holdout {

void BoxEquipper::Describe(Fields<BoxEquipper>& fields) {
  fields.Add("boxAnchor", &BoxEquipper::boxAnchor).Required();
  // Has to be above 0, since a countdown at 0 means that no cast is under way.
  fields.Add("activatingTime", &BoxEquipper::activatingTime);
}

BoxType BoxEquipper::CurrentBoxType() const {
  return currentBox ? currentBox->GetBoxType() : BoxType::None;
}

void BoxEquipper::Activate(BoxType boxType, Callback callback) {
  // Gives the earlier caller its `Cancelled` before its callback is overwritten.
  if (currentActivatingTime > 0) Cancel();
  currentBoxType = boxType;
  currentActivatingTime = activatingTime;
  currentCallback = std::move(callback);
  OnBoxActivating(*this, boxType);

  if (CancelCastEventController* hub = character->GetCancelCastEventController()) {
    // Takes and ignores any arguments, so that one handler fits all four events.
    const auto cancel = [this](auto&&...) { Cancel(); };
    hub->OnSupplyWillBeConsumed.Subscribe(this, cancel);
    hub->OnGameInputReceived.Subscribe(this, cancel);
    hub->OnWeaponSlotChanged.Subscribe(this, cancel);
    hub->OnCharacterDeath.Subscribe(this, cancel);
  }
}

void BoxEquipper::Deactivate(ActivateResult result) {
  currentActivatingTime = 0;
  currentBoxType = BoxType::None;
  if (CancelCastEventController* hub = character->GetCancelCastEventController()) {
    hub->OnSupplyWillBeConsumed.UnsubscribeAll(this);
    hub->OnGameInputReceived.UnsubscribeAll(this);
    hub->OnWeaponSlotChanged.UnsubscribeAll(this);
    hub->OnCharacterDeath.UnsubscribeAll(this);
  }
  // Comes last, and empties the member first, so that the callback finds the old cast fully
  // cleared and may start a new one. A second `Deactivate` finds no callback and reports nothing.
  if (const Callback callback = std::exchange(currentCallback, nullptr)) callback(result);
}

void BoxEquipper::CustomUpdate(float deltaTime) {
  if (currentActivatingTime <= 0) return;
  currentActivatingTime -= deltaTime;
  if (currentActivatingTime <= 0) Equip(currentBoxType);
}

// The type is passed by value because `Deactivate` sets `currentBoxType`, from which
// `CustomUpdate` takes it, to `None`. The callback hears of the success before the prop is on.
void BoxEquipper::Equip(BoxType boxType) {
  Deactivate(ActivateResult::Success);
  RPCEquip(boxType);
}

void BoxEquipper::RPCEquip(BoxType boxType) {
  // Returns a prop already worn to its pool. It also turns the outline on, so it has to precede
  // the line that turns it off.
  Reset();
  character->ShowOutline(false);
  currentBox = BoxManager::GetBox(boxType);
  currentBox->Object().SetParent(boxAnchor);
  currentBox->Object().SetLocalPose(kZero, kNoRotation);
}

void BoxEquipper::Reset() {
  if (!currentBox) return;
  // `currentBox` is emptied before the prop goes back, so that this component keeps no hold on an
  // object that another character may get next.
  ObjectPoolHelper::ReturnToPool(std::exchange(currentBox, nullptr)->Object());
  character->ShowOutline(true);
  // The prop may have hidden the body altogether; from here on only a bush can.
  character->SetIsVisible(true);
  character->UpdateVisibility();
}

}  // namespace holdout
