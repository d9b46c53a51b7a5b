/*
 * Rewinds its object's tweens and plays them forward on each enable; a tween's `OnCreate` disables
 * it, so that has to come first.
 */
#include "core/tweens/tween_autoplay.h"

#include "core/tweens/tweener.h"

namespace holdout {

void TweenAutoplay::OnEnable() {
  for (Tweener* tween : GetComponents<Tweener>()) {
    tween->SetBeginStateImmediately();
    tween->Play();
  }
}

}  // namespace holdout
