#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class VFX;

/// Base of the explosives that show splinters or dust, flying the way of the hit.
class BreakEffect : public BaseBehaviour {
 public:
  static void Describe(Fields<BreakEffect>& fields);

 protected:
  /// Plays at the anchor, as a child of `parent`, unless the last one is still playing.
  void PlayEffect(SceneObject* parent, bool isFrontBreak);
  SceneObject& Anchor() const { return vfxAnchor ? *vfxAnchor : Object(); }

 private:
  Ref<VFX> vfxPrefab;
  Ref<SceneObject> vfxAnchor;

  Ref<VFX> vfx;
};

}  // namespace holdout
