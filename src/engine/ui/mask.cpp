/*
 * Narrows the state that children inherit: both masks clip to their rectangle, and Mask adds its
 * image if that has a sprite.
 */
#include "engine/ui/mask.h"

#include "engine/ui/image.h"

namespace holdout {

void RectMask::InfluenceChildren(WidgetState& state) const {
  state.clip = state.Clipped(state.ScreenRect(GetRectTransform()));
}

void Mask::InfluenceChildren(WidgetState& state) const {
  RectMask::InfluenceChildren(state);
  const Image* image = GetComponent<Image>();
  if (image != nullptr && image->GetSprite()) state.mask = image;
}

}  // namespace holdout
