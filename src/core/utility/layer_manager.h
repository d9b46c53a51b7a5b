#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace holdout {

/// The game's layers by name, and the masks that it casts with.
class LayerManager {
 public:
  static constexpr std::string_view L_IGNORE_RAYCAST = "Ignore Raycast";
  static constexpr std::string_view L_WATER = "Water";
  static constexpr std::string_view L_UI = "UI";
  static constexpr std::string_view L_ENVIRONMENT = "Environment";
  static constexpr std::string_view L_DEFAULT = "Default";
  static constexpr std::string_view L_HOUSE = "House";
  static constexpr std::string_view L_CHARACTER = "Character";
  static constexpr std::string_view L_NON_COLLIDABLE = "Non-Collidable";
  static constexpr std::string_view L_LOOT = "Loot";
  static constexpr std::string_view L_DESTROYABLE_OBSTACLE = "DestroyableObstacle";
  static constexpr std::string_view L_GROUND = "Ground";

  /// What shots pass through: cast with its complement.
  static LayerMask IgnoreRaycastMask();
  /// The environment and the ground.
  static LayerMask EnvironmentMask();
  static LayerMask DefaultMask();
  static LayerMask HouseMask();
  static LayerMask CharacterMask();
  static LayerMask LootMask();
  static LayerMask GroundMask();

  static int UILayer();
  static int NonCollidableLayer();
  static int DestroyableObstacleLayer();
  static int DefaultLayer();
};

}  // namespace holdout
