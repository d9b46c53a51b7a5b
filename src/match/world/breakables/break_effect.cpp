/*
 * Plays one effect at a time for the breakables derived from it: `vfx` holds the running effect
 * and turns further calls away until the callback clears it.
 */
#include "match/world/breakables/break_effect.h"

#include "characters/effects/vfx.h"
#include "engine/content/fields.h"

namespace holdout {

void BreakEffect::Describe(Fields<BreakEffect>& fields) {
  fields.Add("vfxPrefab", &BreakEffect::vfxPrefab);
  fields.Add("vfxAnchor", &BreakEffect::vfxAnchor);
}

void BreakEffect::PlayEffect(SceneObject* parent, bool isFrontBreak) {
  if (vfx || !vfxPrefab) return;
  vfx = VFX::Pop(*vfxPrefab, parent);
  SceneObject& effect = vfx->Object();
  effect.SetPosition(Anchor().Position());
  effect.SetLocalEulerAngles({0, isFrontBreak ? 0 : 180, 0});
  effect.SetLocalScale(kOne);
  // This object may be gone by the time the callback runs, so it checks a Ref instead of capturing
  // a bare `this`.
  vfx->Show(true, [self = Ref(this)](VFX&) {
    if (self) self->vfx = nullptr;
  });
}

}  // namespace holdout
