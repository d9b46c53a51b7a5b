#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// The way that a hit pushes its target. Without a sender, the target's own forward.
inline Vec3 HitDirection(const Component& target, const Component* sender) {
  return (sender != nullptr ? *sender : target).Object().Forward();
}

/// Whether a hit breaks its target out towards the front. Not without a sender.
inline bool IsFrontBreak(const Component& target, const Component* sender) {
  return sender != nullptr &&
         Dot(target.Position() - sender->Position(), target.Object().Forward()) > 0;
}

}  // namespace holdout
