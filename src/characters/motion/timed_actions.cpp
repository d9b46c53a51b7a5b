/*
 * An action counts elapsed time up to its duration, applies each step through ApplyElapsedTime and
 * then calls its completion once. ActionRotate replaces the configured duration at each run with
 * one that fits the angle to cover.
 */
#include "characters/motion/timed_actions.h"

#include <utility>

#include "engine/content/fields.h"

namespace holdout {

void ActionBaseData::Describe(Fields<ActionBaseData>& fields) {
  fields.Add("duration", &ActionBaseData::duration);
  fields.Add("curve", &ActionBaseData::curve);
}

void ActionRotateData::Describe(Fields<ActionRotateData>& fields) {
  ActionBaseData::Describe(fields);
  fields.Add("rotationSpeed", &ActionRotateData::rotationSpeed).Required();
}

ActionBase::ActionBase(std::shared_ptr<const ActionBaseData> settings)
    : data(std::move(settings)), currentDuration(data->duration) {}

void ActionBase::RunAction(Completion onCompleted) {
  elapsedTime = 0;
  completion = std::move(onCompleted);
  isActivated = true;
}

void ActionBase::StopAction() {
  elapsedTime = 0;
  completion = nullptr;
  isActivated = false;
}

void ActionBase::CusomUpdate(float deltaTime) {
  if (isActivated) SetElapsedTime(elapsedTime + deltaTime);
}

// The time is clamped so that the last step lands exactly on the end: at 0.48 of 0.5 seconds, a
// step of 0.05 applies 0.5. A step of about zero changes nothing, so even an action of zero
// duration needs a real tick to complete.
void ActionBase::SetElapsedTime(float value) {
  if (Approximately(value, elapsedTime)) return;
  elapsedTime = std::min(value, currentDuration);
  ApplyElapsedTime(elapsedTime);
  if (elapsedTime >= currentDuration) Completed();
}

void ActionBase::Completed() {
  // Idle first, so that the completion may run the action again.
  isActivated = false;
  // The member is emptied before the call, so a completion that runs the action again can store a
  // new one without losing it.
  if (const Completion call = std::exchange(completion, nullptr)) call(*this);
}

// The base is initialised before the members, so it has to copy the pointer that rotationData then
// takes over.
ActionRotate::ActionRotate(std::shared_ptr<const ActionRotateData> settings, SceneObject& target)
    : ActionBase(settings), rotationData(std::move(settings)), target(target) {}

void ActionRotate::RunAction(Completion onCompleted) {
  ActionBase::RunAction(std::move(onCompleted));
  startRotation = target->Rotation();
  // A turn of 90 degrees at 360 degrees per second takes 0.25 seconds.
  SetDuration(Angle(startRotation, targetRotation) / rotationData->rotationSpeed);
}

void ActionRotate::ApplyElapsedTime(float elapsed) {
  // A turn of no angle has a duration of 0; it counts as finished instead of dividing 0 by 0.
  const float progress = Duration() > 0 ? elapsed / Duration() : 1;
  target->SetRotation(Lerp(startRotation, targetRotation, Data().curve.Evaluate(progress)));
}

}  // namespace holdout
