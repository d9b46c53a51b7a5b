#pragma once

#include "engine/scene/scene_object.h"

namespace holdout {

/// One marker round the player, kept alive for as long as its owner qualifies.
struct Indicator {
  enum class Types { None = 0, Shot = 1, Walk = 2, Chest = 3, Grenade = 4 };

  Types Type = Types::None;  ///< `None` while the record is free.
  Ref<SceneObject> Owner;
  float CurrentTime = 0;  ///< Seconds until it expires.
};

}  // namespace holdout
