/*
 * Scatters flares over a grid of squares that moves with the followed object. Each square has its
 * own countdown, and when that runs out it tries one flare and draws a new wait. The zone
 * controller is asked twice: first whether the followed object is near enough to the edge to
 * bother, then whether the chosen point is unsafe.
 */
#include "match/zone/kill_zone_flare_spawner.h"

#include <stdexcept>

#include "characters/effects/vfx.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

void KillZoneFlareSpawner::Describe(Fields<KillZoneFlareSpawner>& fields) {
  fields.Add("squareSize", &KillZoneFlareSpawner::squareSize);
  fields.Add("flareSpawnFieldSize", &KillZoneFlareSpawner::flareSpawnFieldSize);
  fields.Add("residualTimeRange", &KillZoneFlareSpawner::residualTimeRange);
  fields.Add("vfxPrefab", &KillZoneFlareSpawner::vfxPrefab).Required();
  fields.Add("killZoneController", &KillZoneFlareSpawner::killZoneController).Required();
}

void KillZoneFlareSpawner::OnCreate() {
  // A step of zero or less would keep the loops below from ever ending.
  if (squareSize.x <= 0 || squareSize.y <= 0)
    throw std::invalid_argument("squareSize must be above 0");
  // Centres start half a square inside the field. A field of 10 with squares of 2 gives -4, -2, 0,
  // 2 and 4 on each axis, so 25 squares; a field of size 0 gives none.
  const Vec2 first = (squareSize - flareSpawnFieldSize) / 2.0f;
  const Vec2 end = flareSpawnFieldSize / 2.0f;
  for (float x = first.x; x < end.x; x += squareSize.x) {
    for (float y = first.y; y < end.y; y += squareSize.y)
      squareInfos.push_back({{x, y}, DrawWait()});
  }
}

float KillZoneFlareSpawner::DrawWait() const {
  return Random::Range(residualTimeRange.x, residualTimeRange.y);
}

void KillZoneFlareSpawner::OnUpdate() {
  // The countdowns stand still meanwhile and go on from where they were.
  if (!transformToFollow ||
      killZoneController->IsPositionFarFromZone(transformToFollow->Position()))
    return;
  for (SquareInfo& square : squareInfos) {
    square.residualTime -= CustomDeltaTime();
    if (square.residualTime >= 0) continue;
    Flare(square);
    // A new wait is drawn even if the point turned out to be in the zone and no flare rose.
    square.residualTime = DrawWait();
  }
}

void KillZoneFlareSpawner::Flare(const SquareInfo& square) {
  const Vec2 offset = square.centerPoint + squareSize * Random::Range(-0.5f, 0.5f);
  const Vec3 point = transformToFollow->Position() + Vec3{offset.x, 0, offset.y};
  if (killZoneController->IsPositionInZone(point)) return;

  VFX& flare = VFX::Pop(*vfxPrefab, &Object());
  // Placed before it is shown, at the followed object's height.
  flare.Object().SetPosition(point);
  flare.Show(true);
}

}  // namespace holdout
