#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"
#include "core/motion/support_custom_update.h"
#include "core/motion/wave_animation.h"

namespace holdout {

/// Plays one sway at a time on a renderer. Time passes only while that renderer is in view.
class WaveAnimator : public BaseBehaviour, public ISupportCustomUpdate {
 public:
  static void Describe(Fields<WaveAnimator>& fields);

  void Initialize(Renderer* renderer);
  /// The sway that it replaces never completes. A completion may start the next one.
  void RunAnimation(std::shared_ptr<const WaveAnimationConfig> config,
                    WaveAnimation::Completion completion = {});
  WaveAnimation* ActiveAnimation() const { return activeAnimation.get(); }

  void CustomUpdate(float deltaTime) override;

 private:
  Ref<Renderer> boundRender;

  std::shared_ptr<WaveAnimation> activeAnimation;
};

}  // namespace holdout
