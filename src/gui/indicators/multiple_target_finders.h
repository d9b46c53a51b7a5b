#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/physics/collider.h"

namespace holdout {

class Character;
class Detonator;
class LootCrate;

template <class T>
struct TargetWithDistance {
  Ref<T> target;
  float distance = 0;
};

/// Picks the things of one kind out of a list of colliders.
template <class T>
class MultipleTargetFinderBase : public BaseBehaviour {
 public:
  /// Nearest first, and once for each collider.
  const std::vector<TargetWithDistance<T>>& Targets() const { return targets; }

  void CheckTarget(std::span<Collider* const> colliders, Vec3 characterPosition) {
    targets.clear();
    for (const Collider* collider : colliders) {
      if (T* target = IsTarget(collider->Object())) {
        targets.push_back({target, Distance(characterPosition, collider->Position())});
      }
    }
    std::ranges::stable_sort(targets, {}, &TargetWithDistance<T>::distance);
  }

 private:
  virtual T* IsTarget(const SceneObject& candidate) const = 0;

  std::vector<TargetWithDistance<T>> targets;
};

/// Living fighters, except those inside a house that the searcher is not in.
class MultiplePlayerFinder final : public MultipleTargetFinderBase<Character> {
 private:
  Character* IsTarget(const SceneObject& candidate) const override;
};

/// Crates that are neither open nor booby-trapped.
class MultipleChestFinder final : public MultipleTargetFinderBase<LootCrate> {
 private:
  LootCrate* IsTarget(const SceneObject& candidate) const override;
};

/// Mines.
class MultipleGrenadeFinder final : public MultipleTargetFinderBase<Detonator> {
 private:
  Detonator* IsTarget(const SceneObject& candidate) const override;
};

}  // namespace holdout
