#pragma once

#include "engine/math/math.h"

namespace holdout {

/// Hands out the start velocities of a series of thrown pick-ups.
class ILootThrowDirectionProvider {
 public:
  virtual ~ILootThrowDirectionProvider() = default;

  virtual Vec3 ConsumeDirection() = 0;
};

class ConstLootThrowDirectionProvider final : public ILootThrowDirectionProvider {
 public:
  explicit ConstLootThrowDirectionProvider(Vec3 direction) : direction(direction) {}

  Vec3 ConsumeDirection() override { return direction; }

 private:
  Vec3 direction;
};

/// Spreads evenly over the full circle, and then starts over.
class CircularLootThrowDirectionProvider final : public ILootThrowDirectionProvider {
 public:
  CircularLootThrowDirectionProvider(Vec3 startDirection, int totalDirections);

  Vec3 ConsumeDirection() override;

 private:
  Vec3 startDirection;
  int totalDirections;
  int directionIdx = 0;
};

/// Cuts a sector into equal slices and goes through the middle of each, and then starts over.
class SectorLootThrowDirectionProvider final : public ILootThrowDirectionProvider {
 public:
  SectorLootThrowDirectionProvider(Vec3 mainDirection, float sectorDegrees, int totalDirections);

  Vec3 ConsumeDirection() override;

 private:
  Vec3 mainDirection;
  float sectorDegrees;
  int totalDirections;
  int directionIdx = 0;
};

}  // namespace holdout
