/*
 * Keeps a list that pairs each character touched by the area with the one buff object made for it.
 * Trigger events add, recharge or remove entries, and subclasses supply the buff through MakeBuff
 * and may change what staying or leaving does. A countdown restarted on enabling sends the object
 * back to its pool, and disabling takes the remaining buffs off their characters.
 */
#include "combat/traps/area_buff_bullet.h"

#include "characters/buffs/buffs.h"
#include "characters/buffs/character_buff_controller.h"
#include "combat/traps/gadget.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {

void AreaBuffBullet::Describe(Fields<AreaBuffBullet>& fields) {
  fields.Add("lifetime", &AreaBuffBullet::lifetime);
  fields.Add("radius", &AreaBuffBullet::radius);
  fields.Add("amountPerSecond", &AreaBuffBullet::amountPerSecond);
  fields.Add("effectLifetime", &AreaBuffBullet::effectLifetime);
  fields.Add("applicableToOwner", &AreaBuffBullet::applicableToOwner);
  fields.Add("applicableToAlly", &AreaBuffBullet::applicableToAlly);
  fields.Add("applicableToEnemy", &AreaBuffBullet::applicableToEnemy);
  fields.Add("areaTrigger", &AreaBuffBullet::areaTrigger).Required();
  fields.Add("areaSprite", &AreaBuffBullet::areaSprite).Required();
}

Character* AreaBuffBullet::Owner() const { return ThrowerOf(*this); }

void AreaBuffBullet::OnEnable() {
  // Pooled objects are used again, so the countdown must start afresh here and not just at
  // construction.
  timeLeft = lifetime;
  SetReach(*areaTrigger, *areaSprite, radius);
}

void AreaBuffBullet::OnUpdate() {
  if (timeLeft > 0) {
    timeLeft -= CustomDeltaTime();
  } else {
    // Reached on the update after the time has run out: with a lifetime of 10 and steps of 0.5,
    // the 20th update brings timeLeft to 0 and the 21st returns the object.
    ObjectPoolHelper::ReturnToPool(Object());
  }
}

void AreaBuffBullet::OnDisable() {
  // The list is emptied before any buff is removed, so the loop walks its own copy and the next
  // use starts with no targets. A controller may have gone in the meantime, hence the check.
  for (const Target& target : std::exchange(targets, {})) {
    if (target.controller) target.controller->RemoveBuff(*target.buff);
  }
}

bool AreaBuffBullet::IsApplicableTo(const CharacterBuffController& controller) const {
  const Character* owner = Owner();
  // The owner passes through this test too. applicableToOwner can only let in an owner that was
  // turned down here; setting it to false does not shut out one that was accepted.
  if (controller.IsEnemy(owner) ? applicableToEnemy : applicableToAlly) return true;
  return applicableToOwner && controller.IsMe(owner);
}

std::vector<AreaBuffBullet::Target>::iterator AreaBuffBullet::FindTarget(
    const CharacterBuffController& controller) {
  return std::ranges::find_if(
      targets, [&controller](const Target& target) { return target.controller == &controller; });
}

void AreaBuffBullet::AddOrRechargeBuff(CharacterBuffController& controller) {
  if (!IsApplicableTo(controller)) return;
  auto target = FindTarget(controller);
  if (target == targets.end()) {
    // Inserting may move the vector's storage, so the iterator must be taken from the result.
    target = targets.insert(target, {controller, MakeBuff()});
    target->buff->SetParameters(amountPerSecond, effectLifetime);
  }
  // Someone already listed gets the same buff object again, which recharges it and does not stack
  // a second one.
  controller.AddOrRechargeBuff(target->buff);
}

void AreaBuffBullet::RemoveBuff(CharacterBuffController& controller) {
  const auto target = FindTarget(controller);
  if (target == targets.end()) return;
  // Erasing destroys the entry and its pointer to the buff, so this copy keeps the buff alive for
  // the call below.
  const std::shared_ptr<BuffBase> buff = target->buff;
  targets.erase(target);
  controller.RemoveBuff(*buff);
}

void AreaBuffBullet::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (auto* visitor = dynamic_cast<CharacterBuffController*>(&other)) AddOrRechargeBuff(*visitor);
}

void AreaBuffBullet::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  if (auto* visitor = dynamic_cast<CharacterBuffController*>(&other)) RemoveBuff(*visitor);
}

std::shared_ptr<BuffBase> FlameArea::MakeBuff() const { return std::make_shared<Burner>(); }

// Treats staying as entering again, so the buff is recharged for as long as contact lasts. As
// leaving does nothing here, the entry remains in the list and is reused if the character comes
// back.
void FlameArea::CustomOnTriggerStay(BaseBehaviour& other, Collider* collider) {
  CustomOnTriggerEnter(other, collider);
}

std::shared_ptr<BuffBase> HealingSpeaker::MakeBuff() const { return std::make_shared<Healer>(); }

std::shared_ptr<BuffBase> DanceSpeaker::MakeBuff() const { return std::make_shared<Dancer>(); }

}  // namespace holdout
