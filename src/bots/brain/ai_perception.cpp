/*
 * Judges sight by position alone, with no test for walls, so callers that care about walls check
 * the line of sight as well.
 */
#include "bots/brain/ai_perception.h"

#include "characters/character.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"

namespace holdout {

AIPerception::AIPerception(Character& character)
    : character(character), playerCamera(Camera::Main()) {}

bool AIPerception::IsInVision(Vec3 position) const {
  const Vec3 offset = position - character->Position();
  // Height plays no part. With half sizes 11 and 8, an offset of 10 along x and 7 along z is seen,
  // while exactly 11 along x is not.
  return std::abs(offset.x) < visionRect.x && std::abs(offset.z) < visionRect.y;
}

bool AIPerception::IsInPlayerVision(Vec3 position) const {
  if (!playerCamera) return false;
  const Vec2 screen = Screen::Size();
  // At a tenth, a screen of 1000 by 500 leaves x from 100 to 900 and y from 50 to 450.
  const Vec2 border = screen * playerVisionBorderOffsetPercentage;
  const Vec2 point = playerCamera->WorldToScreenPoint(position);
  return Rect::FromCorners(border, screen - border).Contains(point);
}

bool AIPerception::IsCharacterInVision(const Character& target) const {
  if (target.IsDead()) return false;
  return target.IsAI() ? IsInVision(target.Position()) : IsInPlayerVision(character->Position());
}

}  // namespace holdout
