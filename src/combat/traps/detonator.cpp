/*
 * Runs the countdown of a mine or trap from the first valid contact to the explosion. A trigger
 * entry records who is responsible and who was caught, updates then add up the time and pass it to
 * the optional blink component, and Explode hands over to the trap and the damage component.
 * Initialize must come after OnEnable, which sets the countdown length back to zero.
 */
#include "combat/traps/detonator.h"

#include "characters/character.h"
#include "combat/damage/damage_component.h"
#include "combat/damage/i_ownable.h"
#include "combat/projectiles/fly_component.h"
#include "combat/traps/detonator_blink.h"
#include "combat/traps/trap.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void Detonator::Describe(Fields<Detonator>& fields) {
  fields.Add("triggerRadius", &Detonator::triggerRadius);
  fields.Add("minimumTime", &Detonator::minimumTime);
  fields.Add("flyComponent", &Detonator::flyComponent).Required();
  fields.Add("detonatorCollider", &Detonator::detonatorCollider).Required();
  fields.Add("trap", &Detonator::trap);
  fields.Add("isDetonatingOnlyOnCharacters", &Detonator::isDetonatingOnlyOnCharacters);
  fields.Add("isDetonatingOnFly", &Detonator::isDetonatingOnFly);
  fields.Add("detonatorBlink", &Detonator::detonatorBlink);
}

Character* Detonator::GetCharacter(BaseBehaviour& other) {
  const auto* link = dynamic_cast<ColliderLink*>(&other);
  return link != nullptr ? link->GetEventHandler<Character>() : dynamic_cast<Character*>(&other);
}

void Detonator::OnEnable() {
  isActivated = false;
  isUsed = false;
  safeTime = 0;
  afterActivationTime = 0;
  afterPlacedTime = 0;
  detonatorCollider->SetRadius(triggerRadius);
}

void Detonator::Initialize(bool isPlacedByAlly) {
  // Without a blink component safeTime stays 0, and the detonator goes off on the first update
  // that adds time after activation.
  if (detonatorBlink) safeTime = detonatorBlink->Initialize(isPlacedByAlly, triggerRadius);
}

void Detonator::OnUpdate() {
  afterPlacedTime += CustomDeltaTime();
  if (isActivated) afterActivationTime += CustomDeltaTime();
  if (detonatorBlink) {
    detonatorBlink->SetAfterPlacedTime(afterPlacedTime);
    detonatorBlink->SetAfterActivationTime(afterActivationTime);
  }
  CheckExplosion();
}

void Detonator::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  // Entries that come before this holds are dropped, not kept for later. The comparison is strict,
  // so even a minimumTime of 0 needs an update to pass first.
  const bool isArmed =
      (flyComponent->IsSleep() || isDetonatingOnFly) && afterPlacedTime > minimumTime;
  if (isActivated || !isArmed) return;

  BaseBehaviour* owner = GetComponent<IOwnable>()->GetOwner();
  // With isDetonatingOnlyOnCharacters off, anything sets it off, the owner included, and target
  // becomes null, so a trap springs without holding anyone.
  Character* character = isDetonatingOnlyOnCharacters ? GetCharacter(other) : nullptr;
  if (isDetonatingOnlyOnCharacters && (character == nullptr || character == owner)) return;

  sender = owner;
  target = character;
  isActivated = true;
  if (detonatorBlink) detonatorBlink->SetIsExplosionActivated(true);
}

void Detonator::CheckExplosion() {
  // Must stay a strict comparison: before activation both values can be 0, and an untouched
  // detonator would otherwise explode at once.
  if (afterActivationTime > safeTime) Explode();
}

void Detonator::Explode() {
  // CheckExplosion calls this on every update once the time is over, so the flag limits it to one
  // explosion until the next OnEnable.
  if (std::exchange(isUsed, true)) return;
  if (trap) trap->Activate(target);
  // A trap stays to hold its victim.
  if (auto* damage = GetComponent<DamageComponent>()) {
    damage->Activate(sender, false, trap != nullptr);
  }
}

}  // namespace holdout
