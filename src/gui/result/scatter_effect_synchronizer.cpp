/*
 * Turns the amounts of a reward into two bursts of pooled icons and holds them back until the last
 * one is out. Each icon reports the end of its burst, which lowers a shared count, and at zero the
 * icons still owned get leave to fly. Icons return to the pool by themselves, so the list may hold
 * some that now serve another burst; hence the test with `Owns` before one is touched.
 * `SetTargetAnchors` must come before `SpawnEffects`, which dereferences the anchors.
 */
#include "gui/result/scatter_effect_synchronizer.h"

#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "gui/result/scatter_effect.h"

namespace holdout {

void ScatterEffectSynchronizer::Describe(Fields<ScatterEffectSynchronizer>& fields) {
  fields
      .Add("experienceScatterEffectTemplate",
           &ScatterEffectSynchronizer::experienceScatterEffectTemplate)
      .Required();
  fields.Add("coinScatterEffectTemplate", &ScatterEffectSynchronizer::coinScatterEffectTemplate)
      .Required();
  fields.Add("experienceStartAnchor", &ScatterEffectSynchronizer::experienceStartAnchor).Required();
  fields.Add("coinsStartAnchor", &ScatterEffectSynchronizer::coinsStartAnchor).Required();
  fields.Add("effectsByCoinAmout", &ScatterEffectSynchronizer::effectsByCoinAmout).Required();
  fields.Add("effectsByExperienceAmout", &ScatterEffectSynchronizer::effectsByExperienceAmout)
      .Required();
}

void ScatterEffectSynchronizer::SetTargetAnchors(SceneObject& experienceAnchor,
                                                 SceneObject& coinsAnchor) {
  experienceTargetAnchor = experienceAnchor;
  coinsTargetAnchor = coinsAnchor;
}

void ScatterEffectSynchronizer::SpawnEffects(int coinsAmount, int experienceAmount) {
  // The icons of an earlier burst finish on their own; this one waits only for its own.
  for (ScatterEffect* effect : std::exchange(scatterEffects, {})) {
    if (Owns(effect)) effect->GoOnAlone();
  }
  // The icons let go above no longer report here, so their share must leave the count, or it would
  // not come down to zero.
  dispersingEffectsCount = 0;
  // Both kinds add to the same count, so coins and experience fly off together.
  Spawn(*experienceScatterEffectTemplate, IconCount(effectsByExperienceAmout, experienceAmount),
        *experienceStartAnchor, *experienceTargetAnchor);
  Spawn(*coinScatterEffectTemplate, IconCount(effectsByCoinAmout, coinsAmount), *coinsStartAnchor,
        *coinsTargetAnchor);
}

void ScatterEffectSynchronizer::OnEffectDispersed() {
  if (--dispersingEffectsCount == 0) ThrowEffectsToTarget();
}

void ScatterEffectSynchronizer::ThrowEffectsToTarget() {
  for (ScatterEffect* effect : scatterEffects) {
    if (Owns(effect)) effect->SetCanFlyToTarget(true);
  }
}

void ScatterEffectSynchronizer::RemoveEffects() {
  dispersingEffectsCount = 0;
  for (ScatterEffect* effect : std::exchange(scatterEffects, {})) {
    if (Owns(effect)) effect->ReturnToPool();
  }
}

bool ScatterEffectSynchronizer::Owns(const ScatterEffect* effect) const {
  return effect != nullptr && effect->Synchronizer() == this;
}

int ScatterEffectSynchronizer::IconCount(const IconCounts& counts, int amount) {
  int icons = 0;
  for (const auto& [threshold, count] : counts) {
    // The last threshold reached wins, which is why the entries must rise. With 1, 50 and 100
    // giving 3, 5 and 8 icons, an amount of 70 gets 5, and an amount of 0 gets none.
    if (threshold <= amount) icons = count;
  }
  return icons;
}

void ScatterEffectSynchronizer::Spawn(const ScatterEffect& prefab, int count,
                                      const SceneObject& start, SceneObject& target) {
  for (int sector = 0; sector < count; ++sector) {
    ScatterEffect& effect = ObjectPoolHelper::Pop(prefab);
    effect.Object().SetParent(&target, Keep::LocalPose);
    effect.Object().SetLocalScale(kOne);
    // Set after the parent, since keeping the local pose under a new parent moves the icon in the
    // world.
    effect.Object().SetPosition(start.Position());
    // One random angle within each equal sector keeps the burst uneven but without bunching: of 4
    // icons, the one in sector 1 leaves between 90 and 180 degrees.
    const float angle = 2 * kPi / count * (sector + Random::Value());
    effect.Initialize(*this, {std::cos(angle), std::sin(angle), 0}, start.Position(),
                      target.Position());
    scatterEffects.emplace_back(effect);
    ++dispersingEffectsCount;
  }
}

}  // namespace holdout
