#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// Plays the tweens of its object from the start whenever that appears. List it after them.
class TweenAutoplay final : public Component {
 private:
  void OnEnable() override;
};

}  // namespace holdout
