#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// A bullet and its target, seen from above.
struct WeaponShotPredictorInput {
  static WeaponShotPredictorInput CreateWithWorldCoordinates(Vec3 bulletPosition,
                                                             Vec3 bulletVelocity,
                                                             Vec3 targetPosition,
                                                             Vec3 targetVelocity);

  Vec2 bulletPosition{0};
  Vec2 bulletVelocity{0};
  Vec2 targetPosition{0};
  Vec2 targetVelocity{0};
};

/// Reduces a shot to a few bytes, from which a like shot can be made in another situation.
class IWeaponShotPredictor {
 public:
  using Data = std::vector<std::byte>;

  virtual ~IWeaponShotPredictor() = default;

  virtual Data GetSerializedPredictionData(const WeaponShotPredictorInput& input) const = 0;
  /// The point to aim at: one second of flight along the corrected direction.
  virtual Vec2 GetInteractionPositionForData(const WeaponShotPredictorInput& input,
                                             const Data& data) const = 0;
};

/// Records by how much, and on which side, the bullet misses.
class ShortestDistancePredictor final : public IWeaponShotPredictor {
 public:
  Data GetSerializedPredictionData(const WeaponShotPredictorInput& input) const override;
  /// Leaves the shot as it is when the data is not ours or the bullet cannot get there.
  Vec2 GetInteractionPositionForData(const WeaponShotPredictorInput& input,
                                     const Data& data) const override;
};

/// Records nothing.
class OffsetPredictor final : public IWeaponShotPredictor {
 public:
  Data GetSerializedPredictionData(const WeaponShotPredictorInput&) const override { return {}; }
  Vec2 GetInteractionPositionForData(const WeaponShotPredictorInput&, const Data&) const override {
    return Vec2{0};
  }
};

}  // namespace holdout
