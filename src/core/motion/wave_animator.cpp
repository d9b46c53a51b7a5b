/*
 * Owns the current sway of a renderer and passes time on to it when its own owner calls
 * `CustomUpdate`. The renderer must be set, by `Initialize` or as an authored field, before
 * `RunAnimation`, which dereferences it.
 */
#include "core/motion/wave_animator.h"

#include "engine/content/fields.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

void WaveAnimator::Describe(Fields<WaveAnimator>& fields) {
  fields.Add("boundRender", &WaveAnimator::boundRender);
}

void WaveAnimator::Initialize(Renderer* renderer) { boundRender = renderer; }

void WaveAnimator::RunAnimation(std::shared_ptr<const WaveAnimationConfig> config,
                                WaveAnimation::Completion completion) {
  const auto finish = [this, completion = std::move(completion)](WaveAnimation& finished) {
    // Cleared before the caller's completion runs; the other way round, a sway started in that
    // completion would be dropped at once.
    activeAnimation = nullptr;
    if (completion) completion(finished);
  };
  activeAnimation = std::make_shared<WaveAnimation>(std::move(config), *boundRender, finish);
}

void WaveAnimator::CustomUpdate(float deltaTime) {
  // Held here, because it is dropped in the middle of its last update.
  const std::shared_ptr<WaveAnimation> animation = activeAnimation;
  if (animation && boundRender && boundRender->IsVisible()) animation->CustomUpdate(deltaTime);
}

}  // namespace holdout
