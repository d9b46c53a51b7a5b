#pragma once

namespace holdout {

class SceneObject;

/// Where bullets and their effects live, so that they end with the match. Null without a map.
SceneObject* BulletsRoot();
SceneObject* EffectsRoot();

}  // namespace holdout
