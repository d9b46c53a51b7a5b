#pragma once

#include "engine/content/table.h"
#include "engine/scene/ref.h"

namespace holdout {

class SceneObject;
class VFX;
class WeaponElement;

/// The effects of one kind now playing on a weapon: at most one for each of its elements.
class ElementEffects : public Tracked {
 public:
  /// Plays a copy of `prefab` that follows the anchor. Without either, nothing happens.
  void ShowOn(const WeaponElement& element, VFX* prefab, SceneObject* anchor);
  /// The same, but the effect stays where the anchor is now.
  void ShowAt(const WeaponElement& element, VFX* prefab, SceneObject* anchor);
  void StopAll();

 private:
  void Play(int elementId, VFX& effect);

  Table<int, Ref<VFX>> playing;
};

}  // namespace holdout
