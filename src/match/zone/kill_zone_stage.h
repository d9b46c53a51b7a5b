#pragma once

#include <functional>

#include "engine/math/math.h"
#include "match/zone/kill_zone_config.h"

namespace holdout {

/// One stage of the zone: the circle waits, then slides and narrows to its target.
class KillZoneStage {
 public:
  struct ZoneStageState {
    int index = 0;
    Vec3 previousPosition = kZero;
    float previousRadius = 0;
    Vec3 targetPosition = kZero;
    float targetRadius = 0;
  };

  struct Circle {
    Vec3 center = kZero;
    float radius = 0;
  };

  /// May destroy the stage.
  using Completion = std::function<void(KillZoneStage&)>;

  static constexpr const char* kCenterShaderValue = "_ZoneCenter";
  static constexpr const char* kRadiusShaderValue = "_ZoneRadius";

  KillZoneStage(const KillZoneStageConfig& config, const ZoneStageState& state,
                Completion completion);

  void Update(float deltaTime);

  ZoneStageState State() const { return state; }
  Vec3 CurrentPosition() const { return currentPosition; }
  float CurrentRadius() const { return currentRadius; }
  /// The circle as this stage will have moved it in that many seconds. Past its end that is its
  /// target, where the next stage first waits.
  Circle CircleAfter(float seconds) const;
  float Damage() const { return config.damage; }
  float NarrowingTime() const { return narrowingTime; }
  /// Negative once the narrowing has begun.
  float RemainingTimeBeforeNarrowing() const { return config.delayBeforeNarrowing - currentTime; }

 private:
  void SetCircle(Vec3 position, float radius);
  /// Of the narrowing, from 0 to 1, at that time of the stage.
  float Progress(float time) const;

  ZoneStageState state;
  KillZoneStageConfig config;
  Completion completion;
  Vec3 currentPosition = kZero;
  float currentRadius = 0;
  float narrowingTime = 0;
  float currentTime = 0;
  bool isCompleted = false;
};

}  // namespace holdout
