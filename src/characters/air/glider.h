#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/event.h"

namespace holdout {

class Animator;
class TrailRenderer;

/// The wing that a fighter hangs from for the last part of the drop.
class Glider final : public BaseBehaviour {
 public:
  static void Describe(Fields<Glider>& fields);

  /// It has finished folding up.
  Event<Glider&> OnClose;

  SceneObject& LeftHandle() const { return *leftHandle; }
  SceneObject& RightHandle() const { return *rightHandle; }
  Animator* BoundAnimator() const;

  void DisableTrailRenderers();
  /// The last event of the closing clip.
  void OnAnimationClose() { OnClose(*this); }

 private:
  Ref<SceneObject> leftHandle;
  Ref<SceneObject> rightHandle;
  std::vector<Ref<TrailRenderer>> droplineRenrerers;
};

}  // namespace holdout
