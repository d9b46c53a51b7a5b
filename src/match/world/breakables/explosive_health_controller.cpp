/*
 * Gives an object health and sets off the explosives on it once that falls below zero. Hitted
 * shakes the object and applies damage; Destruct records the character to blame, schedules the
 * explosions and opens the way for navigation. The recorded character lets credit pass along a
 * chain, because another controller can look it up through CharacterBehind.
 */
#include "match/world/breakables/explosive_health_controller.h"

#include <stdexcept>

#include "characters/character.h"
#include "combat/weapons/weapon.h"
#include "core/motion/shaker.h"
#include "core/timing/scheduler.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "match/world/breakables/hit_direction.h"
#include "match/world/plants/waving_stuff.h"

namespace holdout {
namespace {

// Only a character that is itself the sender can count as bare-handed. For null or any other
// sender the cast gives null and the answer is false.
bool IsBareHanded(BaseBehaviour* sender) {
  auto* character = dynamic_cast<Character*>(sender);
  return character != nullptr && character->CurrentWeapon().GetWeaponType() == WeaponType::None;
}

Character* Culprit(BaseBehaviour* sender) {
  BaseBehaviour* owner = OwnerOf(sender);
  auto* character = dynamic_cast<Character*>(owner);
  // The owner may be another explosive object instead of a character. If a player breaks one
  // barrel and its blast breaks a second, the second takes the player from the first.
  return character != nullptr ? character : ExplosiveHealthController::CharacterBehind(owner);
}

}  // namespace

void ExplosiveHealthController::Describe(Fields<ExplosiveHealthController>& fields) {
  BaseHealthController::Describe(fields);
  fields.Add("shaker", &ExplosiveHealthController::shaker);
  fields.Add("wavingStuff", &ExplosiveHealthController::wavingStuff);
  fields.Add("explosionDelay", &ExplosiveHealthController::explosionDelay);
}

Character* ExplosiveHealthController::CharacterBehind(const BaseBehaviour* owner) {
  if (owner == nullptr) return nullptr;
  const auto* explosive = owner->GetComponent<ExplosiveHealthController>();
  return explosive != nullptr ? explosive->HittingCharacter() : nullptr;
}

void ExplosiveHealthController::OnCreate() {
  BaseHealthController::OnCreate();
  // The explosives are gathered once, here, so one added to the object later is not set off.
  for (IExplosive* explosive : GetComponents<IExplosive>()) boundExplosives.emplace_back(explosive);
  navMeshObstacle = GetComponentInChildren<NavMeshObstacle>();
}

void ExplosiveHealthController::SetHittingCharacter(Character* character) {
  hittingCharacter = character;
}

void ExplosiveHealthController::SetOwner(BaseBehaviour*) {
  throw std::logic_error("Unimplemented");
}

void ExplosiveHealthController::Hitted(float damage, BaseBehaviour* sender) {
  if (isDestructed) return;
  // A dead sender counts as none from here on: it gives no direction of its own and gets no
  // credit.
  if (sender != nullptr && !sender->IsAlive()) sender = nullptr;
  if (shaker) shaker->Shake(HitDirection(*this, sender));
  if (wavingStuff) wavingStuff->Shake(HitDirection(*this, sender));

  // The shaking comes before this check, so a bare-handed hit that does no damage still shows.
  if (health < 0 || (IsBareHanded(sender) && !IsDestructedByHand())) return;
  health -= damage;
  // Health of exactly 0 still stands: 10 health and 10 damage leave 0, and the next hit that does
  // damage breaks the object.
  if (health < 0) Destruct(damage, sender);
}

void ExplosiveHealthController::Destruct(float damage, BaseBehaviour* sender) {
  // Set at once, not after the delay, so that hits arriving in between cannot schedule the
  // explosions again.
  isDestructed = true;
  // Must be known before the explosions run, since objects they break may ask this one who is to
  // blame.
  hittingCharacter = Culprit(sender);
  // One explosive may destroy the object, or the sender, before the next has its turn.
  const auto explode = [explosives = boundExplosives, source = Ref(sender), damage] {
    for (const Ref<IExplosive>& explosive : explosives) {
      if (explosive) explosive->Explode(source, damage);
    }
  };
  Scheduler::Instance().CallMethodWithDelay(this, explode, explosionDelay);
  // Not part of the delayed call, so paths can open before the explosion.
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
}

}  // namespace holdout
