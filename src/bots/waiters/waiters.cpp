/*
 * Keeps bots in place until a deadline passes or something ends the wait early. SetTarget stores
 * the points and the deadline, Handle polls the clock, and Reset drops the state again. The waits
 * on a crate or a shooting target can replace the deadline through EndSoon, and they finish in
 * EndIfTimeIsUp, which reaches the handler's callback through the base class. The ambush and the
 * action queue end with Reset alone.
 */
#include "bots/waiters/waiters.h"

#include "bots/finders/ai_target_finder.h"
#include "bots/motion/ai_motion.h"
#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "combat/damage/base_health_controller.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/magazines/i_magazine_case.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void Waiter::SetTarget(Vec3 position, float waitTime) {
  walkTarget = position;
  unlockTime = Time::Now() + waitTime;
  waiting = true;
}

void Waiter::SetTarget(Vec3 position, Vec3 shotPosition, float waitTime) {
  shootTarget = shotPosition;
  SetTarget(position, waitTime);
}

bool Waiter::IsTimeUp() const { return waiting && Time::Now() > unlockTime; }

void Waiter::Handle() {
  if (!IsTimeUp()) return;
  // Cleared before the callback, so that a new wait started from AchievedTarget is not wiped.
  // Reset is virtual, so derived waiters drop their targets here too.
  Reset();
  aiHandler->AchievedTarget();
}

void Waiter::Reset() {
  waiting = false;
  unlockTime = 0;
  ClearTargets();
}

void ActionWaiter::AddToQueue(std::function<void()> action, float delayTime) {
  // Empty functions are left out because Handle calls the stored action without a check.
  if (action) actions.push_back({std::move(action), delayTime});
}

void ActionWaiter::SetTarget(Vec3 position) {
  if (actions.empty()) return;
  TakeNextAction();
  walkTarget = position;
  waiting = true;
}

void ActionWaiter::TakeNextAction() {
  currentAction = std::move(actions.front().action);
  unlockTime = Time::Now() + actions.front().delayTime;
  actions.pop_front();
}

void ActionWaiter::Handle() {
  if (!IsTimeUp()) return;
  // Moved out before the call, so an action that resets this waiter does not destroy itself while
  // running. With delays of 1 and 2 from time 10, the actions run just after 11 and 13.
  std::exchange(currentAction, nullptr)();
  actions.empty() ? Reset() : TakeNextAction();
}

void ActionWaiter::Reset() {
  Waiter::Reset();
  actions.clear();
  currentAction = nullptr;
}

void OpeningWaiter::Describe(Fields<OpeningWaiter>& fields) {
  Waiter::Describe(fields);
  fields.Add("WAIT_TIME_AFTER_OPEN", &OpeningWaiter::WAIT_TIME_AFTER_OPEN);
}

void OpeningWaiter::EndSoon() {
  unlockTime = Time::Now() + WAIT_TIME_AFTER_OPEN;
  unlocked = true;
}

void OpeningWaiter::EndIfTimeIsUp() {
  if (!IsTimeUp()) return;
  Waiter::Handle();
  if (auto* finder = GetComponentInParent<AiTargetFinder>()) finder->ResetFindTimer();
}

void OpeningWaiter::Reset() {
  Waiter::Reset();
  unlocked = false;
}

void ShootWaiter::SetTarget(Vec3 position, Vec3 shotPosition, BaseHealthController* newTarget,
                            float waitTime) {
  target = newTarget;
  Waiter::SetTarget(position, shotPosition, waitTime);
}

bool ShootWaiter::IsImmediateReset() const {
  const IMagazineCase* magazine = aiHandler->Magazine();
  return !magazine || magazine->CurrentAmmoAmount() == 0;
}

void ShootWaiter::Handle() {
  // The unlocked flag lets the deadline be replaced once; without it, each call would push it back
  // again by the same delay.
  if (waiting && !unlocked && (!target || target->Health() <= 0 || IsImmediateReset())) {
    EndSoon();
    // With no ammunition the delay is skipped, and the wait ends in this same call.
    if (IsImmediateReset()) unlockTime = 0;
    shootTarget = kZero;
  }
  EndIfTimeIsUp();
}

void ShootWaiter::Reset() {
  OpeningWaiter::Reset();
  target = nullptr;
}

void LootCrateWaiter::SetTarget(Vec3 position, LootCrate* newTarget, float waitTime) {
  target = newTarget;
  Waiter::SetTarget(position, waitTime);
  // Without a crate this stays a plain timed wait.
  if (!target) return;
  aiHandler->GetCharacterMotion().Reset();
  character->RotateToPosition(false, target->Position());
}

void LootCrateWaiter::Handle() {
  if (target && target->IsOpened() && !unlocked) EndSoon();
  EndIfTimeIsUp();
}

void LootCrateWaiter::Reset() {
  OpeningWaiter::Reset();
  target = nullptr;
}

void BushWaiter::Describe(Fields<BushWaiter>& fields) {
  Waiter::Describe(fields);
  fields.Add("shootDistanceToStartFight", &BushWaiter::shootDistanceToStartFight);
  fields.Add("minumumAmmoToStartFight", &BushWaiter::minumumAmmoToStartFight);
}

bool BushWaiter::CanShoot() const {
  const IMagazineCase* magazine = aiHandler->Magazine();
  return magazine && magazine->CurrentAmmoAmount() >= minumumAmmoToStartFight;
}

void BushWaiter::Handle() {
  if (!waiting) return;
  const Character* enemy = Enemy();
  // By default six rounds and a distance of five are enough; with five rounds the bot sits on
  // until its time is up.
  const bool isEnemyInTheTrap =
      enemy && CanShoot() && Distance(Position(), enemy->Position()) <= shootDistanceToStartFight;
  if (isEnemyInTheTrap || IsTimeUp()) Reset();
}

void WindowStay::Describe(Fields<WindowStay>& fields) {
  TacticBase::Describe(fields);
  fields.Add("windowStayTime", &WindowStay::windowStayTime);
}

void WindowStay::Activate(Vec3 position) {
  walkTarget = position;
  holdTime = Time::Now() + windowStayTime;
}

void WindowStay::Handle() {
  if (walkTarget == kZero || Time::Now() <= holdTime) return;
  // A zero target marks an idle hold. It is set before the callback, so that the callback may
  // activate another hold.
  walkTarget = kZero;
  aiHandler->AchievedTarget();
}

}  // namespace holdout
