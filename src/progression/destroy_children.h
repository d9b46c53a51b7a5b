#pragma once

#include "engine/scene/scene_object.h"

namespace holdout {

/// Empties a list or a grid that is about to be filled again.
inline void DestroyChildrenNow(SceneObject& parent) {
  while (parent.ChildCount() > 0) DestroyNow(parent.Children().back());
}

}  // namespace holdout
