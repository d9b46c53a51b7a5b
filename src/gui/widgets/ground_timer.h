#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class MeshRenderer;

/// A disc on the ground that fills as a wait goes by, and never turns with its parent.
class GroundTimer final : public BaseBehaviour {
 public:
  static void Describe(Fields<GroundTimer>& fields);

  float Progress() const { return progress; }
  void SetProgress(float value);
  /// False empties the disc. It shows again with the next progress.
  void SetVisibility(bool visible);

 private:
  void OnCreate() override { SetProgress(0); }
  void OnLateUpdate() override;

  Ref<MeshRenderer> timerMeshFilter;
  float timerStartAngle = 90;

  float progress = 0;
};

}  // namespace holdout
