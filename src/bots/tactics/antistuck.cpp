/*
 * Suggests random stick offsets to a bot that has a complete path and a distant walk target but is
 * not steering. OnUpdate starts a timer in waitTime and draws another nudge each time it runs out.
 * Steering, or a path that is not complete, resets it all.
 */
#include "bots/tactics/antistuck.h"

#include "bots/motion/ai_motion.h"
#include "bots/tactics/ai_handler.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

namespace {

constexpr float kNearEnough = 2;

}  // namespace

void Antistuck::Describe(Fields<Antistuck>& fields) {
  fields.Add("MAX_ATTEMPT_COUNT", &Antistuck::MAX_ATTEMPT_COUNT);
  fields.Add("maxStuckTime", &Antistuck::maxStuckTime);
}

void Antistuck::OnCreate() { aiHandler = GetComponent<AiHandler>(); }

void Antistuck::OnUpdate() {
  // The getters below dereference pointers that Initialize sets.
  if (!aiHandler->IsInitialized()) return;
  if (aiHandler->GetNavMeshAgent().PathStatus() != NavMeshPathStatus::Complete ||
      aiHandler->GetCharacterMotion().TargetPointerPosition() != kZero) {
    return Reset();
  }
  if (!waitTime) {
    const bool hasFarToGo = Distance(Position(), aiHandler->WalkTarget()) > kNearEnough;
    if (hasFarToGo) waitTime = Time::Now() + maxStuckTime;
  } else if (Time::Now() >= *waitTime) {
    // Each nudge is held for a while: one drawn afresh every frame would only make the bot jitter.
    waitTime = Time::Now() + maxStuckTime;
    // With the defaults, nudges come 1, 2, 3 and 4 seconds after the timer starts; at 5 the offset
    // returns to zero until a Reset.
    if (currentAttempts >= MAX_ATTEMPT_COUNT) {
      pointerPosition = kZero;
      return;
    }
    ++currentAttempts;
    pointerPosition = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
  }
}

void Antistuck::Reset() {
  pointerPosition = kZero;
  waitTime.reset();
  currentAttempts = 0;
}

}  // namespace holdout
