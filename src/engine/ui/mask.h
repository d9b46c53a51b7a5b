#pragma once

#include "engine/ui/widget.h"

namespace holdout {

/// Cuts its children off at its rectangle, for the eye and for pointers.
class RectMask : public Widget {
 public:
  void InfluenceChildren(WidgetState& state) const override;
};

/// Also shows its children only where the sprite of its `Image` is opaque. To hide the sprite
/// itself, disable the image.
class Mask final : public RectMask {
 public:
  void InfluenceChildren(WidgetState& state) const override;
};

}  // namespace holdout
