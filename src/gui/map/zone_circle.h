#pragma once

#include "engine/ui/graphic.h"

namespace holdout {

/// The edge of the zone on a map: a circle as wide as its rectangle, whose line stays equally thick
/// at any size, and a tint over all that lies beyond.
class ZoneCircle final : public Graphic {
 public:
  static void Describe(Fields<ZoneCircle>& fields);

  void Paint(const PaintContext& context) override;

 private:
  float thickness = 4;
  Color outsideColor = kClear;  ///< It reaches far: put the circle under a mask.
};

}  // namespace holdout
