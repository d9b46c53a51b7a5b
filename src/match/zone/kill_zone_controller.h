#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

class CircleShape;
class KillZoneScaler;
class RectangleShape;
class StatisticHUDElement;

/// The safe circle, which shrinks in stages while this is enabled. "In the zone" means safe, and
/// all its questions ignore height.
class KillZoneController final : public BaseBehaviour {
 public:
  static void Describe(Fields<KillZoneController>& fields);

  /// Raised once the next stage is in force, and after the last one too.
  Event<> OnZoneStageCompletion;

  /// Null only before the map has finished loading. Do not keep it: the next stage replaces it.
  const KillZoneStage* CurrentZoneStage() const {
    return currentZoneStage ? &*currentZoneStage : nullptr;
  }
  /// Per tick.
  float Damage() const;
  /// Seconds between ticks.
  float DamageFrequency() const { return zoneConfig->damageFrequency; }
  /// Until the narrowing starts; while it runs, minus the seconds until it ends.
  int RemainingSeconds() const { return remainingSeconds; }
  void SetRemainingSeconds(int value);

  bool IsPositionInZone(Vec3 position, float extraRadius = 0) const;
  /// Well inside the edge.
  bool IsPositionFarFromZone(Vec3 position) const;
  /// Inside the circle that this stage narrows to.
  bool IsPositionInSaveZone(Vec3 position) const;
  /// Reads up to the first null. The list lasts until the next call.
  const std::vector<Collider*>& GetCollidersInSaveZone(std::span<Collider* const> colliders);
  /// What the stage after one that ends at `targetRadius` narrows to.
  float GetZoneStageRadius(float targetRadius) const { return targetRadius - deltaRadius; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void BeginStage(int index, Vec3 position, float radius);
  void CompleteStage(KillZoneStage::ZoneStageState completed);
  Vec3 DrawTargetCenter() const;
  void PlaceWall();

  Ref<CircleShape> targetCenterShape;  ///< Where the first circle's centre may be.
  Ref<CircleShape> targetZoneRadius;   ///< As wide as the last circle.
  Ref<RectangleShape> sourceZone;      ///< Centred on the origin, and not turned.
  std::shared_ptr<KillZoneConfig> zoneConfig;
  float farFromZoneDistance = 0;
  Ref<SceneObject> vfxAnchor;
  Ref<KillZoneScaler> killZoneScalerPrefab;
  float vfxScalePerMeter = 0;

  float deltaRadius = 0;
  std::optional<KillZoneStage> currentZoneStage;
  Ref<KillZoneScaler> killZoneScaler;
  int remainingSeconds = 0;
  Ref<StatisticHUDElement> statisticHUDElement;
  std::vector<Collider*> collidersAtZone;
};

}  // namespace holdout
