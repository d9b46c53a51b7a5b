#pragma once

#include "engine/ui/layout/alignment.h"

namespace holdout {

/// How a text is set. Lengths are in units.
struct TextStyle {
  float size = 40;
  Alignment align;
  bool wrap = false;
  /// Makes the letters smaller where the text would not fit its box.
  bool shrink = true;
  bool uppercase = false;
  /// Heeds `<color=#RRGGBB>` and `</color>`.
  bool richText = true;
  float lineSpacing = 1.15f;  ///< In sizes.
  /// The width of the outline, and how far it drops below the letters, in sizes.
  float outline = 0.085f;
  float shadow = 0.06f;
  Color outlineColor{0.086f, 0.125f, 0.227f, 1};
};

}  // namespace holdout
