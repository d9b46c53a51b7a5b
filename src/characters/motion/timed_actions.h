#pragma once

#include <functional>
#include <memory>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace holdout {

/// How long an action of the body takes, and how it eases in.
struct ActionBaseData {
  static void Describe(Fields<ActionBaseData>& fields);

  float duration = 0;  ///< Seconds.
  Curve curve;         ///< From progress to blend, both in [0, 1].
};

struct ActionRotateData : ActionBaseData {
  static void Describe(Fields<ActionRotateData>& fields);

  float rotationSpeed = 0;  ///< Degrees per second.
};

/// Something that takes a while and can be run again. By itself it is a plain delay.
class ActionBase {
 public:
  using Completion = std::function<void(ActionBase&)>;

  explicit ActionBase(std::shared_ptr<const ActionBaseData> settings);
  virtual ~ActionBase() = default;

  /// Starts from the beginning. The completion of an unfinished run is dropped.
  virtual void RunAction(Completion onCompleted);
  void StopAction();
  void CusomUpdate(float deltaTime);

  bool IsActivated() const { return isActivated; }
  float ElapsedTime() const { return elapsedTime; }
  void SetElapsedTime(float value);
  float Duration() const { return currentDuration; }
  void SetDuration(float value) { currentDuration = value; }
  const ActionBaseData& Data() const { return *data; }

 private:
  virtual void ApplyElapsedTime(float /*elapsed*/) {}
  void Completed();

  std::shared_ptr<const ActionBaseData> data;
  Completion completion;
  float elapsedTime = 0;
  float currentDuration = 0;
  bool isActivated = false;
};

/// Turns an object at a steady pace.
class ActionRotate final : public ActionBase {
 public:
  ActionRotate(std::shared_ptr<const ActionRotateData> settings, SceneObject& target);

  /// Where the next run turns to.
  void SetTargetAngles(Vec3 angles) { targetRotation = Euler(angles); }
  void RunAction(Completion onCompleted) override;

 private:
  void ApplyElapsedTime(float elapsed) override;

  std::shared_ptr<const ActionRotateData> rotationData;
  Ref<SceneObject> target;
  Quat startRotation = kNoRotation;
  Quat targetRotation = kNoRotation;
};

}  // namespace holdout
