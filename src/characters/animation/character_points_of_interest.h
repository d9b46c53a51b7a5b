#pragma once

#include <optional>
#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class ITargetFinder;

/// Turns a character's head towards whatever its target finders notice.
class CharacterPointsOfInterest final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterPointsOfInterest>& fields);

  /// The bone is turned about its z, which points down. Null leaves the head alone.
  void Initialize(SceneObject* headBone) { head = headBone; }

  bool CanFocus() const { return canFocus; }
  void SetCanFocus(bool value) { canFocus = value; }
  bool IsTimeToSearch() const;
  bool TargetTooFar() const;
  /// Whether the head can turn far enough to face the point.
  bool TargetIsVisible(Vec3 point) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float AngleTo(Vec3 point) const;
  void TurnHead();
  void Search();

  float searchFrequency = 1;  ///< Seconds between searches.
  float searchRadius = 10;
  float rotateSpeed = 2;  ///< Degrees per frame.
  float maxRotateAngle = 0;
  Ref<SceneObject> head;

  std::vector<Ref<ITargetFinder>> targetFinders;  ///< By rising priority.
  std::optional<Vec3> focusPosition;
  float nextFindTime = 0;
  bool canFocus = true;
};

}  // namespace holdout
