#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "core/utility/serializable_dictionary.h"

namespace holdout {

class ScatterEffect;

/// Bursts the result's rewards into icons, and sends them off together once all are out.
class ScatterEffectSynchronizer final : public BaseBehaviour {
 public:
  static void Describe(Fields<ScatterEffectSynchronizer>& fields);

  void SetTargetAnchors(SceneObject& experienceAnchor, SceneObject& coinsAnchor);
  void SpawnEffects(int coinsAmount, int experienceAmount);
  /// For an icon that has reached the end of its burst.
  void OnEffectDispersed();
  void ThrowEffectsToTarget();
  void RemoveEffects();

 private:
  /// From the least amount to its number of icons, by rising amount.
  using IconCounts = SerializableDictionary<int, int>;

  void OnDisable() override { RemoveEffects(); }

  /// False for an icon that has gone back to its pool, or from there to another burst.
  bool Owns(const ScatterEffect* effect) const;
  static int IconCount(const IconCounts& counts, int amount);
  void Spawn(const ScatterEffect& prefab, int count, const SceneObject& start, SceneObject& target);

  Ref<ScatterEffect> experienceScatterEffectTemplate;
  Ref<ScatterEffect> coinScatterEffectTemplate;
  Ref<SceneObject> experienceStartAnchor;
  Ref<SceneObject> coinsStartAnchor;
  IconCounts effectsByCoinAmout;
  IconCounts effectsByExperienceAmout;

  Ref<SceneObject> experienceTargetAnchor;
  Ref<SceneObject> coinsTargetAnchor;
  std::vector<Ref<ScatterEffect>> scatterEffects;
  int dispersingEffectsCount = 0;
};

}  // namespace holdout
