#pragma once

#include <memory>

#include "engine/math/math.h"

namespace holdout {

class KillZoneController;
class Sprite;

/// What a place offers to the map and the minimap.
class IMiniMapHandler {
 public:
  virtual ~IMiniMapHandler() = default;

  virtual const std::shared_ptr<Sprite>& MiniMapSprite() const = 0;
  /// The part of the world that the picture covers.
  virtual Bounds MapBounds() const = 0;
  /// Null where there is no zone.
  virtual KillZoneController* GetKillZoneController() const = 0;
};

}  // namespace holdout
