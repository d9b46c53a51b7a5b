#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace holdout {

class AiHandler;
class Character;
class LootCrateExplosionOpener;

/// Finds the `PlayerFollower` beside it somewhere to be between shots.
class Awading final : public Component {
 public:
  static void Describe(Fields<Awading>& fields);

  /// Behind cover, if asked for and there is any; otherwise some way round the enemy.
  Vec3 GetAwadePoint(bool searchForShelter);
  /// Out of the blast of `BoobyTrap`.
  bool PointIsSafety(Vec3 point) const;
  /// The trapped crate that the bot knows of, or null.
  const LootCrateExplosionOpener* BoobyTrap() const;

 private:
  void OnCreate() override;

  /// Zero when there is no cover near.
  Vec3 FindShelter() const;
  Vec3 PointRound(const Character& enemy, float extraAngle) const;

  float searchShelterDistance = 3;
  float maxAwadeAngle = 50;  ///< Degrees round the enemy.
  // Towards the enemy, or away.
  float minAwadeDeviation = 0.2f;
  float maxAwadeDeviation = 2;
  LayerMask obstacleMask;

  Ref<AiHandler> aiHandler;
};

}  // namespace holdout
