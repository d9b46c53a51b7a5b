#pragma once

#include "engine/math/math.h"

namespace holdout {

/// The light that all lit things share.
class Lighting {
 public:
  /// The light from the sky, on a surface that faces up.
  static Color Ambient();
  static void SetAmbient(Color color);
};

}  // namespace holdout
