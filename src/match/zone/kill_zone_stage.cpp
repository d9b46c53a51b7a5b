/*
 * Moves one circle from its start to its target: it waits out the delay, then interpolates centre
 * and radius together. Every change of the circle also goes to global shader values. Past the end,
 * Update calls the completion once and does nothing from then on.
 */
#include "match/zone/kill_zone_stage.h"

#include <utility>

#include "engine/render/device/shader.h"

namespace holdout {

// The duration follows from the radius alone, and the centre slides in the same time: from 200 to
// 155 at speed 5 takes 9 seconds.
KillZoneStage::KillZoneStage(const KillZoneStageConfig& config, const ZoneStageState& state,
                             Completion completion)
    : state(state),
      config(config),
      completion(std::move(completion)),
      narrowingTime(std::abs((state.targetRadius - state.previousRadius) / config.narrowingSpeed)) {
  SetCircle(state.previousPosition, state.previousRadius);
}

void KillZoneStage::Update(float deltaTime) {
  if (isCompleted) return;
  currentTime += deltaTime;
  const float narrowedFor = currentTime - config.delayBeforeNarrowing;
  if (narrowedFor > narrowingTime) {
    isCompleted = true;
    // The completion may destroy this stage, so it is moved out of the member first and no member
    // is touched after the call. Marking the stage completed has to come before it too.
    std::exchange(completion, nullptr)(*this);
  } else if (narrowedFor > 0) {
    const float progress = Progress(currentTime);
    SetCircle(Lerp(state.previousPosition, state.targetPosition, progress),
              Lerp(state.previousRadius, state.targetRadius, progress));
  }
}

float KillZoneStage::Progress(float time) const {
  const float narrowedFor = time - config.delayBeforeNarrowing;
  if (narrowedFor <= 0) return 0;
  // A narrowing of zero length goes straight to 1 and is never divided by.
  return narrowedFor < narrowingTime ? narrowedFor / narrowingTime : 1;
}

KillZoneStage::Circle KillZoneStage::CircleAfter(float seconds) const {
  // The last stage stays where its last frame left it.
  if (isCompleted) return {currentPosition, currentRadius};
  // With a delay of 10, a narrowing of 9 and 10 seconds gone, asking 4.5 seconds ahead gives a
  // progress of 0.5.
  const float progress = Progress(currentTime + seconds);
  return {Lerp(state.previousPosition, state.targetPosition, progress),
          Lerp(state.previousRadius, state.targetRadius, progress)};
}

void KillZoneStage::SetCircle(Vec3 position, float radius) {
  currentPosition = position;
  currentRadius = radius;
  Shader::SetGlobalVector(kCenterShaderValue, Vec4{position, 1});
  Shader::SetGlobalFloat(kRadiusShaderValue, radius);
}

}  // namespace holdout
