#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace holdout {

class Camera;
class Character;

/// What one bot can see: about as much as the player's screen shows.
class AIPerception {
 public:
  explicit AIPerception(Character& character);

  bool IsInVision(Vec3 position) const;
  /// On the player's screen, and not in its border.
  bool IsInPlayerVision(Vec3 position) const;
  /// A bot sees the player only while the player can see the bot, so no shot comes from nowhere.
  bool IsCharacterInVision(const Character& target) const;

 private:
  Vec2 visionRect{11, 8};  ///< Half its size along x and z.
  float playerVisionBorderOffsetPercentage = 0.1f;
  Ref<Character> character;
  Ref<Camera> playerCamera;
};

}  // namespace holdout
