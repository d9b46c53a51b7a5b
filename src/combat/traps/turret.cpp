/*
 * Aims and fires at the longest-present living character in range. Trigger events maintain the
 * queue, and each update asks it for a target, turns the gun and lets the periodic attack try a
 * shot. The thrower is looked up through the projectile on the same object.
 */
#include "combat/traps/turret.h"

#include "characters/character.h"
#include "combat/attacks/periodic_attack.h"
#include "combat/magazines/i_magazine_case.h"
#include "combat/traps/gadget.h"
#include "combat/weapons/weapon_element.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void Turret::Describe(Fields<Turret>& fields) {
  fields.Add("atackRadius", &Turret::atackRadius);
  fields.Add("gunTransform", &Turret::gunTransform).Required();
  fields.Add("sprite", &Turret::sprite).Required();
  fields.Add("trigger", &Turret::trigger).Required();
  fields.Add("shootingAnchor", &Turret::shootingAnchor).Required();
  fields.Add("damageSettings", &Turret::damageSettings);
  fields.Add("periodicAttack", &Turret::periodicAttack).Required();
  fields.Add("infiniteMagazineCase", &Turret::infiniteMagazineCase);
  fields.Add("weaponElements", &Turret::weaponElements).Required();
  fields.Add("bulletFlySettings", &Turret::bulletFlySettings);
}

Character* Turret::GetCharacter() const { return ThrowerOf(*this); }

// Done once at creation, so a later change of atackRadius would not resize the trigger or the
// mark.
void Turret::OnCreate() { SetReach(*trigger, *sprite, atackRadius); }

void Turret::OnUpdate() {
  const Character* target = targets.First();
  if (target == nullptr) return;
  gunTransform->SetForward(Flat(target->Position() - Position()));
  // Called on each update with a target; the gun turns by the flattened direction, but the shot
  // gets the full position.
  periodicAttack->TryAttackToPosition(target->Position(), true);
}

void Turret::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  // The owner is compared only on entry, so the thrower must already be known by then.
  targets.Enter(other, GetCharacter());
}

void Turret::CustomOnTriggerExit(BaseBehaviour& other, Collider*) { targets.Leave(other); }

}  // namespace holdout
