/*
 * Looks for breakable things in front of a character at a fixed interval and starts a kick or a
 * punch when it finds some. A check stores its targets and triggers the animation; the damage
 * follows when AttackByHand is called, and goes to those stored targets. CustomUpdate drives both
 * the cooldown and the check timer, and does nothing until OnStart has created that timer.
 */
#include "combat/attacks/auto_attack_handler.h"

#include <ranges>

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "characters/health/character_health.h"
#include "core/behaviour/collider_link.h"
#include "core/utility/layer_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

constexpr int kMostHitsExamined = 16;

}  // namespace

void AutoAttackHandler::Describe(Fields<AutoAttackHandler>& fields) {
  fields.Add("checkTargetsInterval", &AutoAttackHandler::checkTargetsInterval);
  fields.Add("delayBetweenAttacks", &AutoAttackHandler::delayBetweenAttacks);
  fields.Add("damageByHit", &AutoAttackHandler::damageByHit);
  fields.Add("autoAttackDistance", &AutoAttackHandler::autoAttackDistance);
  fields.Add("handAnchor", &AutoAttackHandler::handAnchor);
  fields.Add("footAnchor", &AutoAttackHandler::footAnchor);
  fields.Add("vfxPrefab", &AutoAttackHandler::vfxPrefab);
}

void AutoAttackHandler::OnStart() {
  checkTargetsTimer.emplace(checkTargetsInterval);
  checkTargetsTimer->Activate([this] { CheckTargets(); }, true);
}

void AutoAttackHandler::CustomUpdate(float deltaTime) {
  if (!checkTargetsTimer) return;
  // Reduced before the timer runs, so that a check fired in this step sees the current cooldown.
  currentTime -= deltaTime;
  checkTargetsTimer->CustomUpdate(deltaTime);
}

void AutoAttackHandler::CheckTargets() {
  // The cooldown must be below zero, not just at it. While this returns early isAttacking keeps
  // its value, so a blow counts as under way until a check gets past this line.
  if (currentTime >= 0 || character->IsShooting() || character->IsDead()) return;
  isAttacking = false;
  std::vector<Ref<BaseHealthController>> found = FindTargets();
  if (found.empty()) return;
  // Replaced just when a new blow starts, so the targets stay in place for the AttackByHand call
  // that belongs to it.
  targets = std::move(found);
  StartBlow();
}

std::vector<Ref<BaseHealthController>> AutoAttackHandler::FindTargets() const {
  const Vec3 extents = character->Info().Extents();
  // The box is lifted by its own vertical extent, so that it stands on the character's position
  // instead of being centered there.
  const std::vector<RaycastHit> hits =
      Physics::BoxCastAll(Position() + kUp * extents.y, extents, Object().Forward(), kNoRotation,
                          autoAttackDistance, ~LayerManager::IgnoreRaycastMask());

  std::vector<Ref<BaseHealthController>> breakables;
  for (const RaycastHit& hit : hits | std::views::take(kMostHitsExamined)) {
    const auto* link = hit.collider->GetComponent<ColliderLink>();
    if (link == nullptr) continue;
    for (BaseBehaviour* handler : link->EventHandlers()) {
      auto* health = dynamic_cast<BaseHealthController*>(handler);
      // The cast starts inside the character, whose own health must not become a target.
      if (health == nullptr || health == &character->GetCharacterHealth()) continue;
      if (health->IsDestructedByHand()) breakables.emplace_back(health);
    }
    // One blow goes to one collider: the search ends at the first that yields something breakable,
    // but takes all the breakable handlers linked to it.
    if (!breakables.empty()) break;
  }
  return breakables;
}

void AutoAttackHandler::StartBlow() {
  isAttacking = true;
  currentTime = delayBetweenAttacks;

  const Blow blow = Random::Range(0, 2) == 0 ? Blow::Kick : Blow::Punch;
  animator->SetBool(AnimationParameters::AUTO_ATTACK_IS_MOVING, character->IsMotionInteracted());
  animator->SetTrigger(AnimationParameters::AUTO_ATTACK);
  animator->SetInteger(AnimationParameters::AUTO_ATTACK_TYPE, static_cast<int>(blow));
  if (vfxPrefab) VFX::Play(*vfxPrefab, blow == Blow::Punch ? handAnchor : footAnchor);
}

void AutoAttackHandler::AttackByHand() {
  for (BaseHealthController* target : targets) {
    // The search ran when the animation began, so a target may be gone by the time the blow lands.
    if (target != nullptr) target->Hit(damageByHit, character);
  }
}

}  // namespace holdout
