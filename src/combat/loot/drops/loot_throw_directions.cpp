/*
 * Turns a base velocity about the up axis by a yaw that moves on with each call, so that a series
 * of throws fans out. The index wraps, so a provider can be asked for more directions than it was
 * made for.
 */
#include "combat/loot/drops/loot_throw_directions.h"

namespace holdout {

CircularLootThrowDirectionProvider::CircularLootThrowDirectionProvider(Vec3 startDirection,
                                                                       int totalDirections)
    : startDirection(startDirection), totalDirections(std::max(totalDirections, 1)) {}

Vec3 CircularLootThrowDirectionProvider::ConsumeDirection() {
  const float yaw = 360.0f * directionIdx / totalDirections;
  directionIdx = (directionIdx + 1) % totalDirections;
  return AngleAxis(yaw, kUp) * startDirection;
}

SectorLootThrowDirectionProvider::SectorLootThrowDirectionProvider(Vec3 mainDirection,
                                                                   float sectorDegrees,
                                                                   int totalDirections)
    : mainDirection(mainDirection),
      sectorDegrees(sectorDegrees),
      totalDirections(std::max(totalDirections, 1)) {}

Vec3 SectorLootThrowDirectionProvider::ConsumeDirection() {
  const float slice = sectorDegrees / totalDirections;
  // The second term centres the fan: 90 degrees in 3 slices give yaws of -30, 0 and 30.
  const float yaw = slice * directionIdx + (slice - sectorDegrees) / 2;
  directionIdx = (directionIdx + 1) % totalDirections;
  return AngleAxis(yaw, kUp) * mainDirection;
}

}  // namespace holdout
