#pragma once

#include "engine/math/math.h"

union SDL_Event;

namespace holdout {

/// Passes a key, text, mouse or finger event on to `InputFeed`, and ignores any other.
/// `windowSize` is in the units of SDL's mouse positions, which need not be pixels.
void FeedSdlEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace holdout
