#pragma once

#include <string_view>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Animator;

/// A fighter on the menu, who idles and now and then shows off.
class GUICharacter final : public BaseBehaviour {
 public:
  static constexpr std::string_view K_GC_IDLE_TYPE = "IdleType";
  static constexpr std::string_view K_GC_RESTART = "Restart";

  static void Describe(Fields<GUICharacter>& fields);

  /// Moves the model to the origin of `anchor`, facing the way that it does.
  void StandOn(SceneObject& anchor);

  void PlayActionIdle() { PlayRandomIdleAnimation(); }
  void PlayRandomIdleAnimation();
  void PlayDefaultIdleAnimation() { PlayIdle(0); }
  /// Picks what to do next.
  void ActivateIdleAnimation();

 private:
  void PlayIdle(int idleType);

  Ref<Animator> characterAnimator;
  int activeAnimationsCount = 1;  ///< The plain idle included.
  float activeIdlePossibility = 0.2f;
};

}  // namespace holdout
